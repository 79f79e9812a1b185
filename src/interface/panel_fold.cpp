#include "interface/panel_fold.h"

#include "platform/ui/screen_layout.h"

namespace tf {

bool PanelFold::Upright() const {
    return input_ && ui::ClassOf(input_->screenW, input_->screenH, input_->pixelRatio, input_->interfaceSize) ==
                         ui::ScreenClass::Narrow;
}

void PanelFold::Toggle() {
    folded_ = !folded_;
    Update(0);
}

void PanelFold::Update(float) {
    const bool upright = Upright();
    if (button) {
        button->SetActive(upright);
        if (button->button) button->button->label = folded_ ? "Show panels" : "Hide panels";
    }
    const bool battle = shownWith && shownWith->activeSelf();
    const bool fold = upright && folded_ && battle;
    // Panels hidden by the fold come back only while the battle still shows its panels.
    if (fold || (hidden_ && battle))
        for (const SceneRef& p : folding)
            if (p) p->SetActive(!fold);
    hidden_ = fold;
}

}  // namespace tf
