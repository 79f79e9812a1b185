// A press on a setting's button reaches the preference file at once, so a game closed straight
// after comes back with it.

#include <gtest/gtest.h>

#include <string>

#include "platform/file_prefs.h"
#include "tanglefire.h"
#include "temp_folder.h"

namespace tf {
namespace {

TEST(KeptSettings, APressIsOnDiskAtOnceAndComesBackInTheNextGame) {
    const struct Case {
        const char* button;
        const char* key;
        int stored;
        const char* label;
    } cases[] = {
        {"Btn_GameSpeed", "TF_GameSpeed", 2, "Game speed: Fast x2"},
        {"Btn_FollowAction", "TF_FollowAction", 0, "Follow the action: Off"},
        {"Btn_InterfaceSize", "TF_InterfaceSize", 115, "Interface size: 115 %"},
        {"Btn_Sound", "TF_SND", 0, "Sound: Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        fixtures::TempDir dir;
        const std::string path = dir / "prefs";
        {
            Host host{HostOptions{3, path}};
            host.Start();
            host.Find(c.button)->button->onClick();
            // Read while the game still runs: nothing on the way out may do the saving.
            EXPECT_EQ(FilePrefStore(path).GetInt(c.key, -1), c.stored);
        }
        Host again{HostOptions{3, path}};
        again.Start();
        EXPECT_EQ(again.Find(c.button)->button->label, c.label);
    }
}

}  // namespace
}  // namespace tf
