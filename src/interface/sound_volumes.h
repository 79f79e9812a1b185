#pragma once
// The volumes of the effects and of the ambience, beside the sound switch: each a slider kept
// under its own key (TF_EffectsVolume, TF_AmbienceVolume) as a percentage, 100 unless stored,
// and handed to the audio as its gains.

#include "platform/platform.h"

namespace tf {

class SoundVolumes : public Component {
public:
    explicit SoundVolumes(Platform& pf) : pf_(pf) {}

    SceneRef effects, ambience;  // the two sliders

    void Start() override;
    float Effects() const;
    float Ambience() const;

private:
    void Apply();
    void Store();

    Platform& pf_;
};

}  // namespace tf
