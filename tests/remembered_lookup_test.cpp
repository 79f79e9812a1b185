/*
 * Checks that map cells end up holding the scene's real information lines, both after a normal
 * start and when the cell before offers a bad handle. The second test spoils cell 40, wakes cell
 * 41, and compares the outcome with the reference walk by name.
 */
#include <gtest/gtest.h>

#include "reference/forms.h"
#include "tanglefire.h"

namespace tf {
namespace {

class RememberedLookupTest : public ::testing::Test {
protected:
    void SetUp() override { host.Start(); }
    Host host{HostOptions{5, ""}};

    MapCell& CellAt(int cell) { return *host.Game().Hexes[cell]->GetComponent<MapCell>(); }
};

TEST_F(RememberedLookupTest, EveryCellHoldsTheLinesAWalkByNameFinds) {
    SceneObject* ip = host.Find("Txt_IPInfo");
    SceneObject* info = host.Find("Txt_MapInfo");
    ASSERT_NE(ip, nullptr);
    ASSERT_NE(info, nullptr);
    const auto& hexes = host.Game().Hexes;
    ASSERT_EQ(hexes.size(), 576u);
    for (int c = 0; c < 576; ++c) {
        EXPECT_EQ(CellAt(c).txtIPInfo.get(), ip) << c;
        EXPECT_EQ(CellAt(c).txtHexInfo.get(), info) << c;
    }
}

// The cell before holds a handle the walk would no longer give: renamed, or gone.
TEST_F(RememberedLookupTest, AHandleTheWalkWouldNotGiveIsNotBorrowed) {
    SceneObject* ip = host.Find("Txt_IPInfo");
    SceneObject* info = host.Find("Txt_MapInfo");
    SceneRef decoy = host.GetScene().Create("Decoy");
    // It bears the real line's name, so only its destruction tells it from the line the walk
    // finds.
    SceneRef gone = host.GetScene().Create("Txt_MapInfo");
    host.GetScene().Destroy(gone);
    struct Case {
        SceneRef ipBefore, infoBefore;
    };
    const Case cases[] = {{decoy, decoy}, {gone, gone}, {SceneRef(), SceneRef()}};
    for (const Case& k : cases) {
        CellAt(40).txtIPInfo = k.ipBefore;
        CellAt(40).txtHexInfo = k.infoBefore;
        MapCell& cell = CellAt(41);
        // Emptied so that the handles checked below come from this Awake, not from the start-up.
        cell.txtIPInfo = cell.txtHexInfo = SceneRef();
        cell.Awake();
        EXPECT_EQ(cell.txtIPInfo.get(), ip);
        EXPECT_EQ(cell.txtHexInfo.get(), info);
        // A copy goes through the reference form, leaving the cell under test untouched.
        MapCell literal = cell;
        reference::Awake(literal, host.GetScene());
        EXPECT_EQ(literal.txtIPInfo, cell.txtIPInfo);
        EXPECT_EQ(literal.txtHexInfo, cell.txtHexInfo);
    }
}

}  // namespace
}  // namespace tf
