#include <string>
#include <vector>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "platform/key_codes.h"

namespace tf {

namespace {

// A key presses a button exactly as a click would: only while the button is shown and open.
struct Shortcut {
    int key;  // key code, letters as their upper-case ASCII
    const char* button;
    const char* price;  // command points, for the tooltip
    bool (*when)() = nullptr;  // a further condition, if any
};

bool AssistRuns() { return GameManagerCS::GameStats.AssistOn; }

const Shortcut kShortcuts[] = {
    // An open question takes Enter and Esc before anything behind it.
    {keys::Enter, "Btn_ConfirmYes", nullptr}, {keys::KeypadEnter, "Btn_ConfirmYes", nullptr},
    {keys::Escape, "Btn_ConfirmNo", nullptr},
    {'A', "Btn_Attack", "1 pt"},      {'R', "Btn_Rally", "1 pt if it fails"},
    {'G', "Btn_Grenade", "1 pt"},     {'O', "Btn_Reload", "1 pt"},
    {'E', "Btn_Entrench", "4 pts"},   {'C', "Btn_Capture", "1 pt"},
    {'M', "Btn_Mine", "3 pts"},       {'V', "Btn_Recon", "4 pts"},
    {'F', "Btn_FireSupport", "4 pts"}, {'X', "Btn_Exfil", "1 pt"},
    {keys::Enter, "Btn_EndTurn", nullptr}, {keys::KeypadEnter, "Btn_EndTurn", nullptr},
    {'N', "Btn_NextUnit", nullptr},   {keys::Tab, "Btn_NextUnit", nullptr},
    {'U', "Btn_Assist", nullptr},     {keys::Home, "Btn_CenterMap", nullptr},
    // Esc closes the settings panel when it is open, else stops a running assist, and only otherwise
    // opens the panel.
    {keys::Escape, "Btn_CloseSettings", nullptr}, {keys::Escape, "Btn_Assist", nullptr, AssistRuns},
    {keys::Escape, "Btn_Settings", nullptr},
};

std::string KeyName(int key) {
    switch (key) {
        case keys::Enter: return "Enter";
        case keys::Tab: return "Tab";
        case keys::Escape: return "Esc";
        case keys::Home: return "Home";
        default: return std::string(1, char(key));
    }
}

bool IsOpen(const SceneObject* obj) {
    return obj && obj->ActiveInHierarchy() && obj->button && obj->button->interactable;
}

}  // namespace

// A button named by two keys shows the first; the second is a spare (Tab, keypad Enter).
void UIManagerCS::SetShortcutTooltips() {
    for (const Shortcut& s : kShortcuts) {
        SceneObject* obj = pf_.Scn().Find(s.button);
        if (!obj || !obj->button || !obj->button->tooltip.empty()) continue;
        std::string tip = obj->button->label + " [" + KeyName(s.key) + "]";
        // Out of command every action costs one point more.
        if (s.price) tip += " - " + std::string(s.price) + ", +1 out of command";
        obj->button->tooltip = tip;
    }
}

// Each key pressed this frame presses at most one button: the first of its buttons that is open.
void UIManagerCS::HandleShortcuts() {
    if (!pf_.input || pf_.input->keysPressed.empty() || pf_.input->keysTaken) return;
    const std::vector<int> pressed = pf_.input->keysPressed;  // a handler may clear the frame's input
    for (int key : pressed) {
        for (const Shortcut& s : kShortcuts) {
            if (s.key != key || (s.when && !s.when())) continue;
            SceneObject* obj = pf_.Scn().Find(s.button);
            if (!IsOpen(obj)) continue;
            if (auto onClick = obj->button->onClick) onClick();
            break;
        }
    }
}

}  // namespace tf
