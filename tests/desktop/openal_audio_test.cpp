#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/sounds.h"
#include "platform/al/openal_audio.h"

namespace tf {
namespace {

// OpenAL Soft's null output mixes like a sound card but makes no sound: the tests are silent on any
// machine and find a device on one without a sound card. A developer's own choice of driver stands.
[[maybe_unused]] const bool kNullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

constexpr int kEffects = content::kSoundClipCount - 1;
constexpr int kAmbient = content::kSoundClipCount - 1;

// Every clip at every kind of volume, ids that name no clip among them.
void PlayEverything(Audio& audio) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float volumes[] = {0.5f, 0.0f, 1.0f, 0.75f, -3.0f, 7.0f, nan, inf, -inf};
    const int ids[] = {-1, INT_MIN, INT_MAX, kEffects + 1};
    for (float v : volumes)
        for (int clip = 0; clip <= kAmbient; ++clip) audio.PlayOneShot(clip, v);
    for (int clip : ids) audio.PlayOneShot(clip, 0.5f);
    for (int clip : ids) audio.StartLoop(clip);
    audio.StartLoop(kAmbient);
    audio.StartLoop(kAmbient);
    audio.StartLoop(0);
    audio.StartLoop(kAmbient);
    audio.SetVolumes(0.3f, std::numeric_limits<float>::quiet_NaN());
    audio.SetMuted(true);
    audio.PlayOneShot(0, 0.5f);
    audio.SetMuted(false);
    audio.Resume();
}

TEST(OpenALAudio, ADeviceThatIsNotThereFallsBackToSilenceWithOneLine) {
    testing::internal::CaptureStderr();
    std::unique_ptr<Audio> audio = MakeOpenALAudio("no such sound device");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(dynamic_cast<OpenALAudio*>(audio.get()), nullptr);
    // The sound library may add lines of its own; the game says one.
    int ours = 0;
    for (size_t at = err.find("tanglefire:"); at != std::string::npos; at = err.find("tanglefire:", at + 1)) ++ours;
    EXPECT_EQ(ours, 1) << err;
    PlayEverything(*audio);
}

TEST(OpenALAudio, PlaysEveryClipWithOrWithoutADevice) {
    std::unique_ptr<Audio> audio = MakeOpenALAudio();
    ASSERT_NE(audio, nullptr);
    PlayEverything(*audio);
    audio.reset();
    // A second device after the first has gone, as a restarted front end would open.
    audio = MakeOpenALAudio();
    PlayEverything(*audio);
}

struct LiveAudio : testing::Test {
    std::unique_ptr<OpenALAudio> audio;
    void SetUp() override {
        std::string why;
        audio = OpenALAudio::Open(nullptr, why);
        if (!audio) GTEST_SKIP() << why;
    }
};

// A burst of more effects than voices takes the oldest effect's voice, never the loop's.
TEST_F(LiveAudio, ABurstOfEffectsLeavesTheLoopPlaying) {
    audio->StartLoop(kAmbient);
    for (int round = 0; round < 3; ++round)
        for (int clip = 0; clip < kEffects; ++clip) audio->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(audio->LoopSounding());
}

// Muting ends the effects at once and takes no new ones, but the loop runs on under it.
TEST_F(LiveAudio, MutingStopsTheEffectsAndKeepsTheLoop) {
    audio->StartLoop(kAmbient);
    for (int clip = 0; clip < 4; ++clip) audio->PlayOneShot(clip, 1.0f);
    audio->SetMuted(true);
    EXPECT_EQ(audio->EffectsSounding(), 0);
    for (int clip = 0; clip < kEffects; ++clip) audio->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(audio->EffectsSounding(), 0);
    EXPECT_TRUE(audio->LoopSounding());
    audio->SetMuted(false);
    EXPECT_TRUE(audio->LoopSounding());
}

// The effects' volume scales each effect's own gain; the ambience's sets the loop's, at once.
TEST_F(LiveAudio, TheVolumesReachTheDevice) {
    audio->StartLoop(kAmbient);
    audio->SetVolumes(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(audio->LoopGain(), 0.25f);
    audio->PlayOneShot(0, 0.8f);
    EXPECT_FLOAT_EQ(audio->LatestEffectGain(), 0.4f);
    // Out of range or no number: silence or the full gain, never a louder one.
    audio->SetVolumes(std::numeric_limits<float>::quiet_NaN(), 7);
    EXPECT_FLOAT_EQ(audio->LoopGain(), 1.0f);
    audio->PlayOneShot(1, 1.0f);
    EXPECT_FLOAT_EQ(audio->LatestEffectGain(), 0.0f);
    audio->SetVolumes(1, 0);
    EXPECT_FLOAT_EQ(audio->LoopGain(), 0.0f);
    EXPECT_TRUE(audio->LoopSounding());
}

TEST_F(LiveAudio, ALoopAskedForAgainOrForNoClipKeepsPlaying) {
    audio->StartLoop(kAmbient);
    audio->StartLoop(kAmbient);
    audio->StartLoop(-1);
    audio->StartLoop(INT_MAX);
    EXPECT_TRUE(audio->LoopSounding());
}

TEST_F(LiveAudio, NoLoopUntilAClipIsAskedFor) {
    audio->StartLoop(INT_MAX);
    EXPECT_FALSE(audio->LoopSounding());
    audio->StartLoop(kAmbient);
    EXPECT_TRUE(audio->LoopSounding());
}

// A clip is made when first played, and its samples are let go once the device holds them.
TEST_F(LiveAudio, AClipIsLetGoOnceItsBufferHoldsIt) {
    const content::SoundClip* rifle = content::FindSound(0);
    const content::SoundClip* loop = content::FindSound(kAmbient);
    const std::vector<int16_t> rifleSamples = rifle->samples;
    ASSERT_FALSE(rifleSamples.empty());
    ASSERT_FALSE(loop->samples.empty());
    audio->PlayOneShot(0, 0.5f);
    audio->StartLoop(kAmbient);
    EXPECT_TRUE(rifle->samples.empty());
    EXPECT_TRUE(loop->samples.empty());
    EXPECT_TRUE(audio->LoopSounding());
    // Played again from the buffer: nothing is made anew.
    audio->PlayOneShot(0, 0.5f);
    EXPECT_TRUE(rifle->samples.empty());
    EXPECT_TRUE(content::FindSound(0)->samples == rifleSamples);
}

}  // namespace
}  // namespace tf
