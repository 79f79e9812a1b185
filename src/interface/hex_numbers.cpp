/*
 * Fills the scene's label list with one number per hex while the setting is on, and empties it
 * when off. Start and Toggle both rebuild the list through Apply; Update only mirrors a
 * neighbouring panel's visibility and listens for the key.
 */
#include "interface/hex_numbers.h"

#include "core/game_manager.h"
#include "map/map_functions.h"
#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kStoreKey = "TF_HexNumbers";
// Toward the hex's south edge, in front of the counter standing up in its middle.
constexpr float kSouthward = 0.62f, kAbove = 0.05f;

}  // namespace

void HexNumbersSetting::Start() {
    on_ = StoredSetting(pf_.prefs, kStoreKey, 0) == 1;
    Apply();
}

void HexNumbersSetting::Update(float) {
    const bool shown = beside && beside->activeSelf();
    if (panel && panel->activeSelf() != shown) panel->SetActive(shown);
    const std::string& status = GameManagerCS::GameStats.Status;
    // The key works only while the button's panel is shown, and not during a pause.
    if (shown && status != kStatusPaused && pf_.input && pf_.input->KeyPressed(kKey)) Toggle();
}

void HexNumbersSetting::Toggle() {
    on_ = !on_;
    Apply();
    KeepSetting(pf_.prefs, kStoreKey, on_ ? 1 : 0);
}

void HexNumbersSetting::Apply() {
    if (button && button->button) button->button->label = std::string("Hex numbers: ") + (on_ ? "On" : "Off");
    auto& labels = pf_.Scn().labels;
    // Clearing first keeps a repeated Apply from doubling the numbers; it drops every label in the
    // scene's list.
    labels.clear();
    if (!on_) return;
    const int cells = GameManagerCS::maxRw * GameManagerCS::maxCl;
    labels.reserve(cells);
    for (int cell = 0; cell < cells; ++cell)
        labels.push_back({MapFunctions::GetHexPosVec(cell) + Vec3{0, kAbove, -kSouthward}, MapFunctions::GetHexRowColStr(cell)});
}

}  // namespace tf
