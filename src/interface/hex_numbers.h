#pragma once
// The Hex numbers setting, kept under TF_HexNumbers (off unless stored on), switched by its button
// or the H key: while on, each hex's number ("0617", as the log names hexes) is drawn on the map.

#include "platform/platform.h"

namespace tf {

class HexNumbersSetting : public Component {
public:
    explicit HexNumbersSetting(Platform& pf) : pf_(pf) { showsOnly = true; }

    static constexpr int kKey = 'H';
    SceneRef button;  // labelled with the setting; a press turns it over
    SceneRef panel;   // the button's own panel, shown with the log's button
    SceneRef beside;  // that button's panel

    void Start() override;
    void Update(float dt) override;
    void Toggle();
    bool On() const { return on_; }

private:
    void Apply();

    Platform& pf_;
    bool on_ = false;
};

}  // namespace tf
