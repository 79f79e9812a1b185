/*
 * Keeps the Assist button's words in step with AssistOn, and stops assist on request. Update
 * writes the label and tooltip only when the flag differs from the state last shown.
 */
#include "interface/assist_button.h"

#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {
constexpr const char* kStartTip =
    "Assist [U]: the computer plays the platoon's pulses, turn after turn, rallying, firing and reloading in "
    "place (it never moves), until it finds nothing to do";
constexpr const char* kStopTip = "Stop assist [U or Esc]: the platoon's next pulse is yours again";
}  // namespace

void AssistButton::Update(float) {
    const int on = GameManagerCS::GameStats.AssistOn ? 1 : 0;
    if (on == shown_ || !button_ || !button_->button) return;
    button_->button->label = on ? "Stop assist" : "Assist";
    button_->button->tooltip = on ? kStopTip : kStartTip;
    // Set only after the button was written, so a button not there yet is tried again on the next
    // update.
    shown_ = on;
}

void UIManagerCS::StopAssist() {
    if (!GameManagerCS::GameStats.AssistOn) return;
    Game().AI_AssistStop();
    ReportAtOnce("Assist stopped: the platoon's next pulse is yours.");
}

}  // namespace tf
