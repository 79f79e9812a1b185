/*
 * Turns the sound names used by the rules into clips and volumes and plays them through the
 * platform's audio. A name is looked up in one table, and its clip number then indexes sndEffects.
 * Movement sounds are held back by a flag in GameStats until a timer clears it.
 */
#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

struct SoundRow {
    const char* name;
    int clip;
    float volume;
};

// Every sound the rules may ask for, by name (case matters).
constexpr SoundRow kSounds[] = {
    {"M-16", 0, 0.5f},    {"CAR-15", 0, 0.5f}, {"AK-47", 1, 0.5f},   {"RELOAD", 2, 0.75f},
    {"MVE", 3, 0.5f},     {"SKS", 4, 0.5f},    {"SGN", 5, 0.5f},     {"RPG", 6, 0.5f},
    {"M-79", 7, 0.5f},    {"EXPL-S", 8, 0.5f}, {"EXPL-L", 9, 0.5f},  {"M-60", 10, 0.5f},
    {"RPD", 10, 0.5f},    {"WIN", 11, 0.75f},  {"LOSS", 12, 0.75f},  {"HUEY", 13, 0.5f},
    {"INCEXP", 14, 0.75f},
};

const SoundRow* FindSound(const std::string& name) {
    // The whole name must match; an unknown one gives null and AudioEffect stays silent.
    for (const SoundRow& row : kSounds)
        if (name == row.name) return &row;
    return nullptr;
}

// Must equal the clip number of the "MVE" row, or the burst rule below would catch the wrong
// sound.
constexpr int kMoveClip = 3;

}  // namespace

void UIManagerCS::PlayClip(int idx, float volume) {
    if (!pf_.audio || idx < 0 || idx >= int(sndEffects.size())) return;
    pf_.audio->PlayOneShot(sndEffects[idx], volume);
}

void UIManagerCS::AudioEffect(const std::string& sndEffect) {
    const SoundRow* row = FindSound(sndEffect);
    if (!row) return;
    if (row->clip != kMoveClip) {
        PlayClip(row->clip, row->volume);
        return;
    }
    // Moves come in bursts; one footstep sound covers a burst.
    auto& gs = GameManagerCS::GameStats;
    if (gs.MveSndOn) return;
    gs.MveSndOn = true;
    PlayClip(row->clip, row->volume);
    // The delay is drawn between 0.5 and 1.5; moves reported before it runs out make no new sound.
    pf_.Time().Invoke([this] { MveSndOver(); }, pf_.Cosmetic().Range(0.5f, 1.5f));
}

void UIManagerCS::MveSndOver() { GameManagerCS::GameStats.MveSndOn = false; }

void UIManagerCS::AmbientSound(bool status) {
    if (mnCam && pf_.audio) pf_.audio->StartLoop(AmbientClip);
}

}  // namespace tf
