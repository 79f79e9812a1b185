// Single values under the caller's keys, and the stored quality level read back safely.

#include <gtest/gtest.h>

#include <climits>

#include "tanglefire.h"

using namespace tf;
using GM = GameManagerCS;

namespace {

TEST(StoredValues, IntsAndFlagsUnderTheirKeys) {
    Host host(HostOptions{2, ""});
    host.Start();
    IOManagerCS& io = host.IO();
    io.SaveInt("Kills", -42);
    io.SaveBool("SeenIntro", true);
    io.SaveBool("Muted", false);
    EXPECT_EQ(io.LoadInt("Kills"), -42);
    // Flags go into the store as the ints 1 and 0, so they are read here from the store itself and
    // not back through LoadBool.
    EXPECT_EQ(host.Prefs().GetInt("SeenIntro"), 1);
    EXPECT_EQ(host.Prefs().GetInt("Muted"), 0);

    struct Case {
        const char* name;
        void (*store)(PrefStore&);
        bool flag;
        int number;
    };
    // Only an exact 1 loads as true, and the text "1" is not parsed: it loads as 0. The rows share
    // one store and one key, so the absent row has to delete the -1 written just before it, or
    // LoadInt would still return -1.
    const Case cases[] = {
        {"exactly 1", [](PrefStore& p) { p.SetInt("K", 1); }, true, 1},
        {"2 is not true", [](PrefStore& p) { p.SetInt("K", 2); }, false, 2},
        {"-1 is not true", [](PrefStore& p) { p.SetInt("K", -1); }, false, -1},
        {"absent", [](PrefStore& p) { p.DeleteKey("K"); }, false, 0},
        {"text", [](PrefStore& p) { p.SetString("K", "1"); }, false, 0},
    };
    for (const Case& c : cases) {
        c.store(host.Prefs());
        EXPECT_EQ(io.LoadBool("K"), c.flag) << c.name;
        EXPECT_EQ(io.LoadInt("K"), c.number) << c.name;
    }
}

TEST(StoredValues, PositionsAndRotationsAsThreeFloats) {
    Host host(HostOptions{2, ""});
    host.Start();
    Scene& scene = host.GetScene();
    SceneRef parent = scene.Create("Rig");
    parent->position = {10, 0, -4};
    SceneRef cam = scene.Create("Cam", parent.get());
    cam->position = {1.5f, 12, 2};
    cam->rotation = {60, -15, 0};
    IOManagerCS& io = host.IO();
    io.SavePosition("CamPos", cam.get());
    io.SaveRotation("CamRot", cam.get());
    // What is stored is the world position, under the caller's key with an axis letter added: X is
    // 10 + 1.5 = 11.5 and Z is -4 + 2 = -2.
    EXPECT_FLOAT_EQ(host.Prefs().GetFloat("CamPosX"), 11.5f);
    EXPECT_FLOAT_EQ(host.Prefs().GetFloat("CamPosZ"), -2.0f);
    EXPECT_EQ(io.LoadPosition("CamPos"), (Vec3{11.5f, 12, -2}));
    EXPECT_EQ(io.LoadRotation("CamRot"), (Vec3{60, -15, 0}));
    // Nothing to save from no object, and nothing stored reads as the origin.
    io.SavePosition("None", nullptr);
    // A zero read back could not tell a skipped save from a stored origin, hence the look for the
    // key itself.
    EXPECT_FALSE(host.Prefs().HasKey("NoneX"));
    EXPECT_EQ(io.LoadRotation("None"), (Vec3{0, 0, 0}));
}

// The game has three quality levels; anything else in the file is someone's editing or damage.
TEST(StoredValues, AQualityLevelTheGameDoesNotHaveReadsAsTheDefault) {
    struct Case {
        const char* name;
        void (*store)(PrefStore&);
        int quality;
    };
    const Case cases[] = {
        {"elite", [](PrefStore& p) { p.SetInt("TF_GQ", 2); }, 2},
        {"the int limit", [](PrefStore& p) { p.SetInt("TF_GQ", INT_MAX); }, 1},
        {"the int floor", [](PrefStore& p) { p.SetInt("TF_GQ", INT_MIN); }, 1},
        {"3", [](PrefStore& p) { p.SetInt("TF_GQ", 3); }, 1},
        {"text", [](PrefStore& p) { p.SetString("TF_GQ", "2"); }, 1},
        {"a float", [](PrefStore& p) { p.SetFloat("TF_GQ", 2.0f); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(HostOptions{4, ""});
        // The level has to be in the store before Start, which reads it and writes the accepted
        // value back.
        c.store(host.Prefs());
        host.Start();
        EXPECT_EQ(GM::GameStats.Quality, c.quality);
        // The key is rewritten too, not just the level in memory: INT_MAX, the text "2" and the
        // float 2.0 all leave the int 1 in the store.
        EXPECT_EQ(host.Prefs().GetInt("TF_GQ"), c.quality);
        // The jungle is planted by the quality level: a battle must still start.
        host.UI().StartBattle();
        EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    }
}

}  // namespace
