#include "core/game_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
const char* const kQualityKey = "TF_GQ";
const char* const kCheckPointKey = "TF_NAM";
}  // namespace

void IOManagerCS::GetQualitySetting() {
    PrefStore& prefs = pf_.Prefs();
    if (!prefs.HasKey(kQualityKey)) {
        GameManagerCS::GameStats.Quality = 1;
        SaveQualitySetting();
        return;
    }
    GameManagerCS::GameStats.Quality = prefs.GetInt(kQualityKey);
}

void IOManagerCS::SaveQualitySetting() {
    pf_.Prefs().SetInt(kQualityKey, GameManagerCS::GameStats.Quality);
    pf_.Prefs().Save();
}

bool IOManagerCS::HaveCheckPoint() { return pf_.Prefs().HasKey(kCheckPointKey); }

}  // namespace tf
