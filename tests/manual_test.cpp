/*
 * Checks that the how-to-play page under web/ keeps up with the game's own data. Each test reads
 * the whole page afresh and searches it for literal substrings, so changed markup or spacing can
 * fail a test as surely as missing prose. Mission titles and difficulty presets come from the
 * game's code, so renaming one means editing the page too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/difficulty.h"
#include "core/general_functions.h"

namespace tf {
namespace {

std::string Manual() {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(std::string(TF_SOURCE_DIR) + "/web/how-to-play.html");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The manual the Help button opens covers what a newcomer needs, each mission by its own title.
TEST(Manual, ExplainsEveryTopicAndMission) {
    const std::string m = Manual();
    ASSERT_FALSE(m.empty());
    for (const char* topic : {"id=\"missions\"", "id=\"turn\"", "id=\"points\"", "id=\"command\"", "id=\"ground\"",
                              "id=\"fire\"", "id=\"blasts\"", "id=\"moving\"", "id=\"legend\"", "id=\"keys\"",
                              "out of command", "LOS", "Press again to move", "Fire Support", "id=\"terms\"",
                              "FNG", "Decoy", "Pops Smoke", "id=\"difficulty\"", "Stop assist"})
        EXPECT_NE(m.find(topic), std::string::npos) << topic;
    for (int msn = 0; msn < 7; ++msn) {
        std::string l1, l2;
        const std::string title = GeneralFunctions::GetMissionText(msn, l1, l2);
        EXPECT_NE(m.find(title), std::string::npos) << title;
    }
}

// Each difficulty's row says what the start screen's selectors are set to.
TEST(Manual, SaysWhatEachDifficultySets) {
    const std::string m = Manual();
    const char* troops[] = {"Squad", "Platoon"};
    const char* fire[] = {"None", "Light", "Moderate", "Heavy"};
    const char* morale[] = {"Low", "Average", "High"};
    for (const DifficultyPreset& p : kDifficulties) {
        // The preset's numbers index the arrays above, so a troop value of 1 reads Platoon and a
        // fire value of 3 reads Heavy.
        const std::string row = std::string("<tr><td>") + p.name + "</td><td>" + troops[p.usTroops] + "</td><td>" +
                                troops[p.vcTroops] + "</td><td>" + fire[p.usFire] + "</td><td>" + fire[p.vcFire] +
                                "</td><td>" + morale[p.vcMorale] + "</td></tr>";
        EXPECT_NE(m.find(row), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace tf
