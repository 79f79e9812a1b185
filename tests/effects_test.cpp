/*
 * Starts effects through the UI's ActivateEffect and StopEffect and checks what they leave in the
 * scene, the audio recording and the clock. Each table row builds its own FireGround, so copies
 * and sounds of one row cannot count in another. The recording is cleared after the setup and
 * before the effect starts, and the helpers then judge sound, place and lifetime. Lifetime comes
 * after the checks on the copy itself, because it advances the clock until a passing copy is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fire_ground.h"

namespace tf {
namespace {

using fireground::CellAt;
using fireground::FireGround;

// Clip 0 is a real clip, so silence needs a value below it.
constexpr int kNoSound = -1;
// Marks a copy that is not removed by time; no real lifetime is negative.
constexpr float kKept = -1;
// The rules leave blast copies to the scene content, whose blasts remove themselves once played.
constexpr float kBlastPlays = 2.5f;
const int kCell = CellAt(7, 9);

// Returns a reference, so clear() on the result empties the recording itself.
std::vector<headless::RecordingAudio::Play>& Plays(FireGround& g) { return g.host.GetAudio().plays; }

// Only x and z come from the hex; the height belongs to the effect and differs from code to code.
void ExpectOnHex(SceneObject* obj, int cell, float height) {
    const Vec3 hex = MapFunctions::GetHexPosVec(cell);
    EXPECT_EQ(obj->WorldPosition(), (Vec3{hex.x, height, hex.z}));
}

void ExpectSound(FireGround& g, int clip, float volume) {
    if (clip == kNoSound) {
        EXPECT_TRUE(Plays(g).empty());
        return;
    }
    // ASSERT guards the index below, but it leaves only this helper: the calling test runs on
    // after a failure.
    ASSERT_EQ(Plays(g).size(), 1u);
    EXPECT_EQ(Plays(g)[0].clip, clip);
    EXPECT_FLOAT_EQ(Plays(g)[0].volume, volume);
}

// Gone within one frame of its lifetime, and not before.
void ExpectLifetime(FireGround& g, const SceneRef& copy, float lifetime) {
    // Ten seconds is well beyond the longest timed row, 3 seconds, so a copy still there is taken
    // as kept.
    if (lifetime == kKept) {
        g.host.Advance(10.0f);
        EXPECT_TRUE(copy);
        return;
    }
    // A lifetime of 1.5 is looked at after 1.48 and 1.52 seconds, one of 0.05 after 0.03 and 0.07.
    g.host.Advance(lifetime - 0.02f);
    EXPECT_TRUE(copy);
    g.host.Advance(0.04f);
    EXPECT_FALSE(copy);
}

TEST(ActivateEffect, MuzzleFlashSoundsAndLastsByWeapon) {
    struct Row {
        int wpn, clip;
        float lifetime;
    };
    // Weapons 6 to 9 flash for 0.05 seconds and the others for 1.5. Weapons 0, 1 and 10 make no
    // sound but must still show a flash.
    const Row rows[] = {
        {2, 0, 1.5f},  {3, 1, 1.5f},  {4, 10, 1.5f}, {5, 10, 1.5f},       {6, 7, 0.05f},      {7, 6, 0.05f},
        {8, 5, 0.05f}, {9, 4, 0.05f}, {10, kNoSound, 1.5f}, {0, kNoSound, 1.5f}, {1, kNoSound, 1.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "weapon " << r.wpn);
        FireGround g;
        const int udx = g.Place({.side = 1, .cell = kCell, .wpn = r.wpn});
        Plays(g).clear();
        g.host.UI().ActivateEffect(udx, kCell, 0);
        ExpectSound(g, r.clip, 0.5f);
        SceneObject* flash = g.host.Find("tmp_Muzzle Flash");
        ASSERT_NE(flash, nullptr);
        ExpectOnHex(flash, kCell, 1.0f);
        ExpectLifetime(g, flash->Ref(), r.lifetime);
    }
}

TEST(ActivateEffect, EachCodeShowsItsTemplateOnTheHex) {
    struct Row {
        int code;
        const char* name;
        float height, lifetime;
        bool onMapBox;
        int clip;
    };
    const Row rows[] = {
        {1, "tmp_Target Dust", 1.0f, 2.0f, false, kNoSound},
        {2, "tmp_Small Explosion", 1.0f, kBlastPlays, false, 8},
        {4, "US Smoke", 2.0f, kKept, true, kNoSound},
        {5, "VC Smoke", 2.0f, kKept, true, kNoSound},
        {6, "Blood Spatter", 0.1f, 3.0f, true, kNoSound},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "code " << r.code);
        FireGround g;
        Plays(g).clear();
        // These codes are started with no unit, index -1, and must work from the hex alone.
        g.host.UI().ActivateEffect(-1, kCell, r.code);
        ExpectSound(g, r.clip, 0.5f);
        SceneObject* copy = g.host.Find(r.name);
        ASSERT_NE(copy, nullptr);
        ExpectOnHex(copy, kCell, r.height);
        SceneObject* box = g.host.UI().MapObjBox.get();
        // Comparing the two truths checks both ways: a copy meant for the map box must be in it,
        // and the others must not.
        EXPECT_EQ(copy->Parent() == box, r.onMapBox);
        ExpectLifetime(g, copy->Ref(), r.lifetime);
    }
}

TEST(ActivateEffect, FireSupportSoundsAtOnceAndBurstsLater) {
    FireGround g;
    Plays(g).clear();
    g.host.UI().ActivateEffect(-1, kCell, 3);
    ExpectSound(g, 14, 0.75f);
    g.host.Advance(1.7f);
    EXPECT_EQ(g.host.Find("Large Explosion"), nullptr);
    g.host.Advance(0.1f);
    SceneObject* burst = g.host.Find("Large Explosion");
    ASSERT_NE(burst, nullptr);
    ExpectOnHex(burst, kCell, 2.0f);
    EXPECT_EQ(burst->Parent(), &g.host.GetScene().Root());
    // The burst is 0.05 seconds old by now, 1.8 less 1.75, so that much is taken off the time it
    // has left.
    ExpectLifetime(g, burst->Ref(), kBlastPlays - 0.05f);  // it appeared at 1.75 s
    EXPECT_EQ(Plays(g).size(), 1u);
}

TEST(ActivateEffect, UnknownCodesAndBadHexesDoNothing) {
    struct Row {
        int udx, cell, code;
    };
    // The unknown codes 7, -1 and 99 come with a good hex, and the known codes with hexes outside
    // 0 to 575, where 576 is the first past the end.
    const Row rows[] = {{0, kCell, 7}, {0, kCell, -1}, {0, -1, 0}, {0, 576, 2}, {0, -5, 3}, {-1, 9999, 6}, {42, kCell, 99}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "code " << r.code << " on hex " << r.cell);
        FireGround g;
        g.Place({.side = 1, .cell = CellAt(1, 1)});
        Plays(g).clear();
        const size_t objects = g.host.GetScene().All().size();
        const size_t routines = g.host.GetClock().PendingRoutines();
        g.host.UI().ActivateEffect(r.udx, r.cell, r.code);
        // Two seconds outlast the 1.75 second delay of code 3, so a burst wrongly put off rather
        // than refused would be counted.
        g.host.Advance(2.0f);
        EXPECT_EQ(g.host.GetScene().All().size(), objects);
        EXPECT_EQ(g.host.GetClock().PendingRoutines(), routines);
        EXPECT_TRUE(Plays(g).empty());
    }
}

TEST(StopEffect, RemovesTheCopyAfterItsDelayUnlessAlreadyGone) {
    FireGround g;
    Scene& scene = g.host.GetScene();
    SceneRef kept = scene.Create("Smoke Puff");
    SceneRef cleared = scene.Create("Cleared Puff");
    const size_t routines = g.host.GetClock().PendingRoutines();
    g.host.GetClock().Start(g.host.UI().StopEffect(kept, 0.5f));
    g.host.GetClock().Start(g.host.UI().StopEffect(cleared, 0.5f));
    // Destroyed while its routine still waits: the routine must wake to an empty reference and
    // finish quietly.
    scene.Destroy(cleared);
    g.host.Advance(0.45f);
    EXPECT_TRUE(kept);
    g.host.Advance(0.1f);
    EXPECT_FALSE(kept);
    // Back to the starting count, so both routines have ended, the one with nothing to remove
    // included.
    EXPECT_EQ(g.host.GetClock().PendingRoutines(), routines);
}

}  // namespace
}  // namespace tf
