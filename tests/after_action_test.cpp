/*
 * Ends hand-built battles and compares the lines of the after-action screen with exact strings.
 * Each case builds its own battle, puts the score, mission, units or objective into the game
 * state, and only then calls EndBattle, after which TextOf reads the text objects by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "hand_built_battle.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

std::string TextOf(Host& host, const char* name) { return host.Find(name)->text->text; }

TEST(AfterAction, ResultLineAndSoundFollowTheScore) {
    struct Case {
        int vp1, vp2;
        const char* text;
        int clip;
    };
    // The margin is the winner's lead, 25 - 10 = 15, and a draw plays the same clip as an NVA-VC
    // win. The uneven spacing in the brackets matters to the comparison.
    const Case cases[] = {
        {25, 10, "Results: US Victory [ +15] ", 11},
        {10, 25, "Results: NVA-VC Victory [ +15 ]", 12},
        {20, 20, "Results: US . NVA-VC Draw [ - ]", 12},
    };
    for (const Case& c : cases) {
        handbuilt::HandBuiltBattle b;
        GM::GameStats.VictoryPts = {0, c.vp1, c.vp2};
        // Drops any plays logged so far, so the single one counted below comes from EndBattle.
        b.host.GetAudio().plays.clear();
        b.host.UI().EndBattle();
        EXPECT_TRUE(b.host.UI().BattleOver->activeSelf());
        EXPECT_EQ(TextOf(b.host, "Txt_AAR_MsnRes"), c.text);
        ASSERT_EQ(b.host.GetAudio().plays.size(), 1u);
        EXPECT_EQ(b.host.GetAudio().plays[0].clip, c.clip);
        EXPECT_EQ(b.host.GetApp().cursor, "");
    }
}

TEST(AfterAction, MissionTypeLineNamesTheMission) {
    struct Case {
        int mission;
        const char* text;
    };
    for (const Case& c : {Case{0, "Type: Search and Destroy"}, Case{3, "Type: US Static Defense"},
                          Case{6, "Type: MAC-V-SOG Recondo"}}) {
        handbuilt::HandBuiltBattle b;
        GM::GameStats.MissionType = c.mission;
        b.host.UI().EndBattle();
        EXPECT_EQ(TextOf(b.host, "Txt_AAR_MsnTyp"), c.text);
    }
}

TEST(AfterAction, LossLinesCountMenNotDecoys) {
    handbuilt::HandBuiltBattle b;
    b.Place({.side = 1, .cell = handbuilt::CellAt(4, 4)});
    b.Place({.side = 1, .cell = -1, .status = kEliminated});
    // Leaving the map counts in the total but not as a loss: 1 of 3 gives 33%.
    b.Place({.side = 1, .cell = -1, .status = kLeftMap});
    b.Place({.side = 2, .cell = handbuilt::CellAt(2, 2), .wpn = kUSGeneric});  // a decoy
    b.host.UI().EndBattle();
    EXPECT_EQ(TextOf(b.host, "Txt_AAR_USLosses"), "US losses: 1 of 3 units (33%)");
    // Without the decoy the side has no units, and a total of zero prints 0%.
    EXPECT_EQ(TextOf(b.host, "Txt_AAR_VCLosses"), "NVA-VC losses: 0 of 0 units (0%)");
}

TEST(AfterAction, ObjectiveLine) {
    struct Case {
        int mission, cap, typ;
        const char* text;
    };
    // Cap 1 or 2 names the capturing side, even in mission 1, which with cap -1 counts exits. With
    // cap 0, typ 1, 3 and 4 read as not captured and typ 2 as defended; the other rows leave the
    // status blank.
    const Case cases[] = {
        {1, -1, -1, "Objective:  Exfiltrations: 1"}, {2, -1, -1, "Objective:  Exfiltrations: 2"},
        {0, -1, -1, "Objective: N/A"},               {4, 1, 1, "Objective:  US Capture"},
        {3, 2, 2, "Objective:  NVA-VC Capture"},     {5, 0, 3, "Objective: Not Captured"},
        {4, 0, 1, "Objective: Not Captured"},        {6, 0, 4, "Objective: Not Captured"},
        {3, 0, 2, "Objective: Defended"},            {6, 0, 7, "Objective: "},
        {0, 0, -1, "Objective: "},                   {6, 3, 4, "Objective: "},
        {1, 1, 1, "Objective:  US Capture"},         {2, 4, 2, "Objective: "},
    };
    for (const Case& c : cases) {
        handbuilt::HandBuiltBattle b;
        // Two US units and one VC unit have left, so the counts tell the sides apart: mission 1
        // reports the VC's 1, mission 2 the US's 2.
        b.Place({.side = 1, .cell = -1, .status = kLeftMap});
        b.Place({.side = 1, .cell = -1, .status = kLeftMap});
        b.Place({.side = 2, .cell = -1, .status = kLeftMap});
        auto& gs = GM::GameStats;
        gs.MissionType = c.mission;
        gs.VicObj.Cap = c.cap;
        gs.VicObj.Typ = c.typ;
        b.host.UI().EndBattle();
        EXPECT_EQ(TextOf(b.host, "Txt_AAR_ObjStatus"), c.text) << "mission " << c.mission << " cap " << c.cap;
    }
}

}  // namespace
}  // namespace tf
