/*
 * Loads both volumes from the settings into their sliders and passes them to the audio. Moving a
 * slider applies both volumes at once; finishing the move stores both.
 */
#include "interface/sound_volumes.h"

#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kEffectsKey = "TF_EffectsVolume";
const char* const kAmbienceKey = "TF_AmbienceVolume";

// A stored percentage from 0 to 100; anything else is taken as the full volume.
float Stored(const PrefStore* prefs, const char* key) {
    const int v = StoredSetting(prefs, key, 100);
    // A stored 40 becomes 0.4, while 130 or -5 becomes 1.0.
    return v >= 0 && v <= 100 ? v / 100.0f : 1.0f;
}

// A slider missing from the scene counts as full volume.
float ValueOf(const SceneRef& s) { return s && s->slider ? s->slider->value : 1.0f; }

// Adding 0.5 rounds to the nearest percent: 0.456 gives 46, where plain truncation would give 45.
int Percent(float v) { return int(v * 100 + 0.5f); }

}  // namespace

void SoundVolumes::Start() {
    const std::pair<SceneRef*, const char*> sliders[] = {{&effects, kEffectsKey}, {&ambience, kAmbienceKey}};
    for (auto [s, key] : sliders) {
        if (!*s || !(*s)->slider) continue;
        Slider& sl = *(*s)->slider;
        sl.value = Stored(pf_.prefs, key);
        sl.onChange = [this](float) { Apply(); };
        sl.onDone = [this] { Store(); };
    }
    // Runs even if no slider was found, so the audio still gets its gains.
    Apply();
}

float SoundVolumes::Effects() const { return ValueOf(effects); }
float SoundVolumes::Ambience() const { return ValueOf(ambience); }

void SoundVolumes::Apply() {
    if (pf_.audio) pf_.audio->SetVolumes(Effects(), Ambience());
}

void SoundVolumes::Store() {
    if (!pf_.prefs) return;
    pf_.prefs->SetInt(kEffectsKey, Percent(Effects()));
    pf_.prefs->SetInt(kAmbienceKey, Percent(Ambience()));
    pf_.prefs->Save();
}

}  // namespace tf
