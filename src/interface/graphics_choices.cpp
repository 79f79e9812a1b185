/*
 * Holds the rules for the three graphics settings: reading stored choices, turning them into
 * values, and stepping to the next one. Render scale and battery saver live in the platform object
 * and are stored here on each change, while quality is handed to the interface manager.
 * GraphicsButtons loads the stored choices at the start and then keeps the labels in step.
 */
#include "interface/graphics_choices.h"

#include <algorithm>

#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

const char* const kScaleNames[] = {"Full", "Balanced", "Fast"};
const char* const kQualityNames[] = {"Low", "Medium", "High"};

// Gives -1 for no usable choice; a value outside 0 to hi is also deleted, so it is not met again.
int StoredChoice(PrefStore& prefs, const char* key, int hi) {
    if (!prefs.HasKey(key)) return -1;
    const int v = prefs.GetInt(key, -1);
    if (v >= 0 && v <= hi) return v;
    prefs.DeleteKey(key);
    return -1;
}

void Store(Platform& pf, const char* key, int v) {
    pf.Prefs().SetInt(key, v);
    pf.Prefs().Save();
}

}  // namespace

const char* RenderScaleName(int choice) { return kScaleNames[choice >= 0 && choice <= 2 ? choice : 1]; }

// At 3 device pixels per CSS pixel, Balanced gives 2/3 and Fast 1/3. At 1, Balanced stays at full
// scale and Fast is held to 0.5.
float SceneScaleFor(int choice, float devicePerCss) {
    const float ratio = devicePerCss > 0 ? devicePerCss : 1;
    switch (choice) {
        case 0: return 1;
        case 2: return std::min(0.5f, 1 / ratio);
        default: return std::min(1.0f, 2 / ratio);
    }
}

bool BatterySaverOn(const Platform& pf) {
    // A negative value means the player has not chosen, so the device decides: on for touch
    // devices on the web.
    if (pf.batterySaver >= 0) return pf.batterySaver != 0;
    return pf.input && pf.input->isWeb && pf.input->touchSupported;
}

void LoadGraphicsChoices(Platform& pf) {
    const int scale = StoredChoice(pf.Prefs(), kRenderScaleKey, 2);
    pf.renderScale = scale >= 0 ? scale : 1;
    pf.batterySaver = StoredChoice(pf.Prefs(), kBatterySaverKey, 1);
}

std::string QualityLabel() {
    const int q = GameManagerCS::GameStats.Quality;
    return std::string("Graphics: ") + kQualityNames[q >= 0 && q <= 2 ? q : 1];
}

std::string RenderScaleLabel(const Platform& pf) { return std::string("Render scale: ") + RenderScaleName(pf.renderScale); }

std::string BatterySaverLabel(const Platform& pf) {
    return std::string("Battery saver: ") + (BatterySaverOn(pf) ? "On" : "Off");
}

void NextQuality(UIManagerCS& ui) { ui.GraphicsQuality((GameManagerCS::GameStats.Quality + 1) % 3); }

void NextRenderScale(Platform& pf) {
    // Clamped first, so a stray value still leads to a valid choice: 7 becomes 2 and then 0.
    pf.renderScale = (std::clamp(pf.renderScale, 0, 2) + 1) % 3;
    Store(pf, kRenderScaleKey, pf.renderScale);
}

void ToggleBatterySaver(Platform& pf) {
    // Flips what is in effect, so a first press where the saver is on by default stores 0.
    pf.batterySaver = BatterySaverOn(pf) ? 0 : 1;
    Store(pf, kBatterySaverKey, pf.batterySaver);
}

}  // namespace tf

namespace tf {

void GraphicsButtons::Start() { LoadGraphicsChoices(pf_); }

void GraphicsButtons::Update(float) {
    const std::pair<const char*, std::string> labels[] = {{"Btn_GraphicsQuality", QualityLabel()},
                                                          {"Btn_RenderScale", RenderScaleLabel(pf_)},
                                                          {"Btn_BatterySaver", BatterySaverLabel(pf_)}};
    // Compared on each update, so a change made elsewhere also reaches the label.
    for (const auto& [name, label] : labels)
        if (SceneObject* b = owner ? owner->FindInTree(name) : nullptr)
            if (b->button && b->button->label != label) b->button->label = label;
}

}  // namespace tf
