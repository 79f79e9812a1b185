#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/mission_marks.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// A battle of the mission chosen on the start screen, and the marks the map shows for it.
struct MissionBattle {
    Host host{HostOptions{3, ""}};
    explicit MissionBattle(int mission) {
        host.Start();
        host.Find("DD_Mission")->dropdown->Choose(mission);
        host.Find("Btn_Start")->button->onClick();
        host.Advance(0.5f);
    }
    // The hexes under the marks that show, by the marks' names.
    std::vector<int> Shown(const std::string& name, int count) {
        std::vector<int> cells;
        for (int i = 0; i < count; ++i) {
            SceneObject* m = host.Find(count == 1 ? name : name + " " + std::to_string(i));
            if (!m || !m->activeSelf()) continue;
            for (int c = 0; c < int(GM::Map.size()); ++c)
                if (MapFunctions::GetHexPosVec(c).x == m->WorldPosition().x &&
                    MapFunctions::GetHexPosVec(c).z == m->WorldPosition().z)
                    cells.push_back(c);
        }
        return cells;
    }
};

TEST(MissionMarks, EachMissionMarksItsObjectiveAndExits) {
    struct Case {
        int mission;
        std::vector<int> objective, ours, theirs;
    };
    const Case cases[] = {
        {0, {}, {}, {}},                                     // Search and Destroy: nothing to mark
        {1, {}, {}, {551, 561, 571}},                        // Blocking Force: where the enemy gets out
        {2, {}, {2, 18, 28}, {}},                            // Evade and Escape: the northern trail points
        {3, {432}, {}, {}},                                  // US Static Defense: the platoon's own camp
        {4, {144}, {}, {}},                                  // VC Static Defense: the camp, in sight from the start
        {5, {304}, {}, {}},                                  // Darkhorse Down: the helicopter
        {6, {}, {}, {}},                                     // Recondo: the tunnel is still hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        MissionBattle b(c.mission);
        ASSERT_EQ(GM::GameStats.Status, "ACTIVE");
        EXPECT_EQ(b.Shown("ObjectiveMark", 1), c.objective);
        EXPECT_EQ(b.Shown("ExitMark", 3), c.ours);
        EXPECT_EQ(b.Shown("EnemyExitMark", 3), c.theirs);
    }
}

// The hidden tunnel is marked once the player has seen its hex, and not before.
TEST(MissionMarks, AHiddenObjectiveIsMarkedOnceSeen) {
    MissionBattle b(6);
    const int hex = GM::GameStats.VicObj.Hex;
    ASSERT_GE(hex, 0);
    ASSERT_FALSE(GM::Map[hex].Visible);
    ASSERT_TRUE(b.Shown("ObjectiveMark", 1).empty());
    b.host.UI().SetHexSightedStatus(hex, true);
    b.host.Advance(0.1f);
    EXPECT_EQ(b.Shown("ObjectiveMark", 1), std::vector<int>{hex});
}

// Past its break point the platoon may leave by its own southern trail points: they are marked
// then, and in Blocking Force they take the place of the enemy's marks on the same hexes.
TEST(MissionMarks, ThePlatoonsWayHomeShowsOnceItsLossesLetItLeave) {
    for (int mission : {0, 1}) {
        SCOPED_TRACE(mission);
        MissionBattle b(mission);
        ASSERT_TRUE(b.Shown("ExitMark", 3).empty());
        for (UnitType& u : GM::Units)
            if (u.Side == 1 && u.Wpn >= 2) u.Status = 0;
        b.host.Advance(0.1f);
        EXPECT_EQ(b.Shown("ExitMark", 3), (std::vector<int>{551, 561, 571}));
        EXPECT_TRUE(b.Shown("EnemyExitMark", 3).empty());
    }
}

}  // namespace
}  // namespace tf
