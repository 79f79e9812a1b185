#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/general_functions.h"

namespace tf {
namespace {

std::string Manual() {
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
                              "FNG", "Decoy", "Pops Smoke"})
        EXPECT_NE(m.find(topic), std::string::npos) << topic;
    for (int msn = 0; msn < 7; ++msn) {
        std::string l1, l2;
        const std::string title = GeneralFunctions::GetMissionText(msn, l1, l2);
        EXPECT_NE(m.find(title), std::string::npos) << title;
    }
}

}  // namespace
}  // namespace tf
