#include "core/game_manager.h"
#include "storage/checkpoint_check.h"
#include "storage/io_manager.h"
#include "storage/kept_setting.h"

namespace tf {

namespace {
const char* const kQualityKey = "TF_GQ";
const char* const kSoundKey = "TF_SND";
const char* const kEndTurnAskKey = "TF_EndTurnAsk";
}  // namespace

void IOManagerCS::GetQualitySetting() {
    PrefStore& prefs = pf_.Prefs();
    if (!prefs.HasKey(kQualityKey)) {
        GameManagerCS::GameStats.Quality = 1;
        SaveQualitySetting();
        return;
    }
    // A hand-edited or damaged file must not set a level the game has no meaning for.
    const int q = prefs.GetInt(kQualityKey, 1);
    GameManagerCS::GameStats.Quality = q >= 0 && q <= 2 ? q : 1;
}

void IOManagerCS::SaveQualitySetting() { KeepSetting(pf_.prefs, kQualityKey, GameManagerCS::GameStats.Quality); }

// Only a stored 0 silences the game; a missing or damaged value leaves sound on, and is written
// back in its proper form.
void IOManagerCS::GetSoundSetting() {
    PrefStore& prefs = pf_.Prefs();
    soundOn = !prefs.HasKey(kSoundKey) || prefs.GetInt(kSoundKey, 1) != 0;
    SaveSoundSetting();
}

void IOManagerCS::SaveSoundSetting() { KeepSetting(pf_.prefs, kSoundKey, soundOn ? 1 : 0); }

// Only a stored 0 stops the question.
void IOManagerCS::GetEndTurnSetting() {
    const PrefStore& prefs = pf_.Prefs();
    askEndTurn = !prefs.IsInt(kEndTurnAskKey) || prefs.GetInt(kEndTurnAskKey, 1) != 0;
}

void IOManagerCS::SaveEndTurnSetting() { KeepSetting(pf_.prefs, kEndTurnAskKey, askEndTurn ? 1 : 0); }

// Loading is offered only for a checkpoint that would load.
bool IOManagerCS::HaveCheckPoint() {
    checkpoint::CheckPoint cp;
    return checkpoint::ReadCheckPoint(pf_.Prefs(), cp);
}

bool IOManagerCS::HaveResume() {
    checkpoint::CheckPoint cp;
    return pf_.resume && checkpoint::ReadCheckPoint(*pf_.resume, cp);
}

}  // namespace tf
