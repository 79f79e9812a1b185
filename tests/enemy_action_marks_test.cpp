/*
 * Checks that an enemy's move or action reaches the map marks, the log and the camera only as far
 * as the player saw it. Most tests use EnemyPulse, whose Act writes the state before a pulse, runs
 * a frame, writes the state after it and runs another; the results are read after that. Units and
 * map are static in GameManagerCS, so what a test writes there is what the host's battle sees. The
 * last test plays real battles instead and holds the marks against snapshots of earlier frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camera/camera_aim.h"
#include "camera/zcam.h"
#include "interface/enemy_action_marks.h"
#include "interface/follow_action.h"
#include "interface/log_panel.h"
#include "sim/battle_runner.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;
using Placed = EnemyActionMarks::Placed;

// One unit as it stood at the end of a frame. The flag is true only for a living enemy in the
// player's sight.
struct Watched {
    int cell;
    bool sighted;
};

// Own and dead units stay in the list with a false flag, so that an index here is the same unit's
// index in GM::Units.
std::vector<Watched> Enemies() {
    std::vector<Watched> out;
    for (const UnitType& u : GM::Units) out.push_back({u.Cell, u.Side == 2 && u.Status > 0 && u.Sighted});
    return out;
}

// The named object must exist and carry a T, as both results are used without a check.
template <class T>
T& Part(Host& host, const char* name) {
    return *host.Find(name)->GetComponent<T>();
}

// A seeded battle in the platoon's pulse, and one enemy unit the test moves as a pulse of the
// computer would: it stands far from the camera, and whether the player sees it is the test's to say.
struct EnemyPulse {
    sim::BattleRunner runner{[] {
                                 sim::SimArgs a;
                                 a.mission = 0;
                                 return a;
                             }(),
                             7};
    // Refers into the runner, so it must be declared after it: members are built in the order they
    // are declared.
    Host& host = runner.GetHost();
    // Stays -1 when no fit enemy with its action unspent is found, which a test can assert on
    // before it calls Act.
    int enemy = -1;

    EnemyPulse() {
        runner.SetUp();
        host.Advance(3);
        for (int u = 0; u < int(GM::Units.size()) && enemy < 0; ++u)
            if (GM::Units[u].Side == 2 && GM::Units[u].Status == 1 && !GM::Units[u].TrnAct) enemy = u;
        // The camera close in on the southern edge, the enemy in the north.
        if (ZCam* zc = ZCam::OnMainCamera(host.GetScene())) zc->ZoomCamera(30, 1);
        // Hex 17 * 32 + 16 = 560 is the middle of the last of 18 rows of 32. An enemy already on
        // screen would give the camera no reason to move.
        MoveCameraToPlace(host.Pf(), MapFunctions::GetHexPosVec(17 * 32 + 16));
    }
    EnemyActionMarks& Marks() { return Part<EnemyActionMarks>(host, "EnemyActionMarks"); }
    FollowActionSetting& Follow() { return Part<FollowActionSetting>(host, "FollowAction"); }
    Vec3 Camera() { return host.Find("Main Camera")->WorldPosition(); }
    std::vector<std::string> Log() { return Part<LogPanel>(host, "LogKeeper").Log().Lines(); }

    // What one pulse of the computer would leave behind: the unit moved (or, to its own hex, acted)
    // and seen by the player before and after as given.
    void Act(int to, bool seenBefore, bool seenAfter) {
        UnitType& u = GM::Units[enemy];
        u.Sighted = seenBefore;
        // This frame lets the views take in the earlier sighting; without it they would only meet
        // the state after the move.
        host.Frame(1.0f / 60);
        // The old hex is emptied before the new one is filled. When the unit acts on its own hex
        // both are the same, and the other order would wipe it off the map.
        GM::Map[u.Cell].Unit = -1;
        u.Cell = to;
        GM::Map[to].Unit = enemy;
        // The constructor picks a unit with this flag clear, so setting it is a change even when
        // the unit does not move.
        u.TrnAct = true;
        u.Sighted = seenAfter;
        ++host.Game().pulseCount;
        host.Frame(1.0f / 60);
    }
    int From() const { return GM::Units[enemy].Cell; }
    // Tries one step right, left and down in cell numbers, then two, up to five: from 40 that is
    // 41, 39, 72, 42, 38, 104. Gives -1 when none of them is on the map and free.
    int FreeNear(int cell) const {
        for (int d = 1; d < 6; ++d)
            for (int c : {cell + d, cell - d, cell + 32 * d})
                if (c >= 0 && c < 576 && GM::Map[c].Unit < 0) return c;
        return -1;
    }
};

TEST(EnemyActionMarks, OnlyWhatThePlayerSawIsMarkedLoggedAndFollowed) {
    struct Case {
        const char* what;
        bool move, seenBefore, seenAfter;
        std::vector<int> kinds;  // ActionMark by kind, at from (LeftFrom) and at the hex reached or acted on
        const char* logged;      // the start of the log line, or empty
    };
    // A move is marked at its start if seen before and at its end if seen after, so half-seen
    // moves get one mark. An action in sight is marked but not logged.
    const Case cases[] = {
        {"seen moving", true, true, true, {0, 1}, " moves from "},
        {"moving out of sight", true, true, false, {0}, " moves out of sight from "},
        {"coming into sight", true, false, true, {1}, " comes into sight at "},
        {"moving unseen", true, false, false, {}, ""},
        {"acting in sight", false, true, true, {2}, ""},
        {"acting unseen", false, false, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPulse p;
        ASSERT_GE(p.enemy, 0);
        ASSERT_TRUE(p.Follow().On()) << "on by default";
        // The start hex is kept now, because From() gives the new hex once Act has run.
        const int from = p.From(), to = c.move ? p.FreeNear(from) : from;
        ASSERT_GE(to, 0);
        const Vec3 camera = p.Camera();
        // A precondition: with the start hex on screen, a camera that stays put would say nothing.
        ASSERT_FALSE(IsPlaceOnScreen(p.host.Pf(), MapFunctions::GetHexPosVec(from))) << from;
        const size_t logged = p.Log().size();

        p.Act(to, c.seenBefore, c.seenAfter);

        std::vector<Placed> expected;
        for (int k : c.kinds) expected.push_back({ActionMark(k), k == 0 ? from : to});
        EXPECT_EQ(p.Marks().LastPlaced(), expected);
        // Kinds that are not expected are checked too, and must have no hex marked.
        for (int k = 0; k < 3; ++k) {
            const auto kind = ActionMark(k);
            const bool want = std::count(c.kinds.begin(), c.kinds.end(), k) > 0;
            EXPECT_EQ(p.Marks().Marked(kind), want ? std::vector<int>{k == 0 ? from : to} : std::vector<int>{});
        }
        const bool seen = !c.kinds.empty();
        EXPECT_EQ(p.Camera() == camera, !seen) << "the camera goes only to what was seen";
        // An enemy that went out of sight is shown at the hex it left, as showing where it went
        // would give away what the player did not see.
        if (seen) EXPECT_TRUE(IsPlaceOnScreen(p.host.Pf(), MapFunctions::GetHexPosVec(c.seenAfter ? to : from)));
        const std::vector<std::string> log = p.Log();
        // The last line counts only if the log has grown; otherwise it is an older message.
        const std::string added = log.size() > logged ? log.back() : "";
        if (*c.logged)
            EXPECT_NE(added.find(c.logged), std::string::npos) << added;
        else
            EXPECT_EQ(log.size(), logged) << added;
    }
}

TEST(EnemyActionMarks, TheCameraStaysWithFollowOffAndTheSettingIsKept) {
    EnemyPulse p;
    p.Follow().Toggle();
    EXPECT_FALSE(p.Follow().On());
    // The default of -1 tells a stored 0 from a setting never written.
    EXPECT_EQ(p.host.Prefs().GetInt("TF_FollowAction", -1), 0);
    EXPECT_EQ(p.host.Find("Btn_FollowAction")->button->label, "Follow the action: Off");
    const Vec3 camera = p.Camera();
    const int from = p.From();
    p.Act(p.FreeNear(from), true, true);
    EXPECT_EQ(p.Marks().LastPlaced().size(), 2u) << "the marks show all the same";
    EXPECT_EQ(p.Camera(), camera);
}

TEST(EnemyActionMarks, AMarkLastsTwoSecondsOfGameTime) {
    for (float speed : {1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        EnemyPulse p;
        p.host.GetClock().SetSpeed(speed);
        p.Act(p.From(), true, true);
        ASSERT_EQ(p.Marks().Marked(ActionMark::ActedAt).size(), 1u);
        // Frames pass in real time and marks in game time, so a higher speed shortens the wait:
        // two seconds at speed 4 are 0.5 seconds of frames.
        const float shown = EnemyActionMarks::kShownSeconds / speed;
        for (float t = 0; t < shown - 0.1f; t += 1.0f / 60) p.host.Frame(1.0f / 60);
        EXPECT_EQ(p.Marks().Marked(ActionMark::ActedAt).size(), 1u);
        // The loop above stops about 0.1 seconds short; these 12 frames add 0.2 and so pass the
        // end.
        for (int f = 0; f < 12; ++f) p.host.Frame(1.0f / 60);
        EXPECT_TRUE(p.Marks().Marked(ActionMark::ActedAt).empty());
        EXPECT_FALSE(p.host.Find("marker_seen_at 0")->activeSelf());
    }
}

// A whole turn of the computer's in a real battle: every mark stands where the player saw an enemy,
// and every move seen from end to end is marked at both ends.
TEST(EnemyActionMarks, ARealBattleMarksNothingUnseen) {
    for (int mission : {0, 2}) {
        SCOPED_TRACE(mission);
        sim::SimArgs a;
        a.mission = mission;
        sim::BattleRunner runner(a, 40 + mission);
        runner.SetUp();
        Host& host = runner.GetHost();
        auto& marks = Part<EnemyActionMarks>(host, "EnemyActionMarks");
        const GameStatsClass& gs = GM::GameStats;
        // The marks a frame puts up come from what the frame before it changed.
        std::vector<Watched> older = Enemies(), old = older;
        // moved holds the pulse count at which the turn was last ended; -1 lets the first pulse
        // through.
        int seenMoves = 0, unseenMoves = 0, moved = -1;
        // Stops at 12 moves seen from end to end, at the battle's end, or after 72000 frames,
        // which is 20 minutes at 60 a second.
        for (int frame = 0; frame < 60 * 60 * 20 && gs.Status != "OVER" && seenMoves < 12; ++frame) {
            // Status can stay ACTIVE over many frames, so the count keeps the turn from being
            // ended more than once in a pulse.
            if (gs.Status == "ACTIVE" && host.Game().pulseCount != moved) {
                moved = host.Game().pulseCount;
                sim::BattleRunner::EndTurn(host);
            }
            // After this call old is the state one frame back and older two back, so the marks
            // just put up belong to the change from older to old.
            host.Frame(1.0f / 60);
            for (const Placed& m : marks.LastPlaced()) {
                // A hex that was left held its enemy in the older snapshot; one reached or acted
                // on held it in the later one.
                const std::vector<Watched>& at = m.kind == ActionMark::LeftFrom ? older : old;
                const bool sawOne = std::any_of(at.begin(), at.end(), [&](const Watched& w) { return w.cell == m.cell && w.sighted; });
                EXPECT_TRUE(sawOne) << "a mark at " << m.cell << " where no enemy was seen";
            }
            for (size_t u = 0; u < old.size() && u < older.size(); ++u) {
                // Leaves out the player's own units, those that stood still and those dead by now.
                if (GM::Units[u].Side != 2 || old[u].cell == older[u].cell || GM::Units[u].Status <= 0) continue;
                if (!older[u].sighted && !old[u].sighted) {
                    ++unseenMoves;
                    continue;
                }
                // Moves seen at one end only are counted on neither side; the loop over the marks
                // above still checks theirs.
                if (!older[u].sighted || !old[u].sighted) continue;
                ++seenMoves;
                const auto& p = marks.LastPlaced();
                EXPECT_NE(std::find(p.begin(), p.end(), Placed{ActionMark::LeftFrom, older[u].cell}), p.end());
                EXPECT_NE(std::find(p.begin(), p.end(), Placed{ActionMark::Reached, old[u].cell}), p.end());
            }
            // Shifted only after the checks, and older first, or both snapshots would hold the
            // same frame and no move would ever show.
            older = old;
            old = Enemies();
        }
        // Without these two counts a battle in which nothing moved would pass.
        EXPECT_GT(seenMoves, 0) << "the battle shows moves in sight";
        EXPECT_GT(unseenMoves, 0) << "and moves out of it";
    }
}

}  // namespace
}  // namespace tf
