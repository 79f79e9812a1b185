/*
 * Rewrites the command buttons' tooltips when the clock's change count moves or the number of
 * buttons differs, and otherwise returns at once.
 */
#include "interface/why_not_tips.h"

#include "core/game_manager.h"
#include "rules/command_gate.h"
#include "interface/ui_manager.h"

namespace tf {

void WhyNotTips::Update(float) {
    const auto& buttons = ui_.CmdButtons;
    // A reason changes only with the battle and with what the player asks.
    const uint64_t changes = ui_.Pf().Time().Changes();
    if (changes == seen_ && own_.size() == buttons.size()) return;
    seen_ = changes;
    if (own_.size() != buttons.size()) {
        own_.clear();
        for (const SceneRef& b : buttons) own_.push_back(b && b->button ? b->button->tooltip : "");
    }
    const int hot = GameManagerCS::GameStats.HotUnit;
    for (size_t i = 0; i < buttons.size() && i <= size_t(kGateExfil); ++i) {
        if (!buttons[i] || !buttons[i]->button) continue;
        Button& b = *buttons[i]->button;
        const std::string why = b.interactable ? "" : WhyClosed(hot, int(i));
        // Built from the saved tip, not the current one, so reasons do not pile up and an opened
        // button gets its own tip back.
        b.tooltip = why.empty() ? own_[i] : own_[i] + "\nNot now: " + why;
    }
}

}  // namespace tf
