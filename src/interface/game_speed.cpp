/*
 * Steps the game clock through a fixed table of speeds, with the place in that table as the only
 * state. Start restores it and Next advances it, and both end in Apply, so clock and label change
 * together.
 */
#include "interface/game_speed.h"

#include <string>

#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kKey = "TF_GameSpeed";
constexpr int kNormal = 1;

struct Speed {
    float factor;
    const char* label;
};
// The stored number is a row's index, so reordering rows would change what a kept choice means.
constexpr Speed kSpeeds[] = {{0.5f, "Slow x0.5"}, {1.0f, "Normal"}, {2.0f, "Fast x2"}, {4.0f, "Very fast x4"}};
constexpr int kCount = sizeof(kSpeeds) / sizeof(kSpeeds[0]);

}  // namespace

void GameSpeedSetting::Start() {
    // A stored value that is not one of the choices falls back to Normal.
    const int stored = StoredSetting(pf_.prefs, kKey, kNormal);
    choice_ = stored >= 0 && stored < kCount ? stored : kNormal;
    Apply();
}

void GameSpeedSetting::Next() {
    // Wraps after the last row: (3 + 1) % 4 = 0.
    choice_ = (choice_ + 1) % kCount;
    Apply();
    KeepSetting(pf_.prefs, kKey, choice_);
}

void GameSpeedSetting::Apply() {
    pf_.Time().SetSpeed(kSpeeds[choice_].factor);
    if (button && button->button) button->button->label = std::string("Game speed: ") + kSpeeds[choice_].label;
}

}  // namespace tf
