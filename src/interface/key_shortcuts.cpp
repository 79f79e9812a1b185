#include <string>

#include "interface/ui_manager.h"

namespace tf {

namespace {

// A key presses a button exactly as a click would: only while the button is shown and open.
struct Shortcut {
    int key;  // key code, letters as their upper-case ASCII
    const char* button;
    const char* price;  // command points, for the tooltip
};

constexpr int kEnter = 257;
constexpr int kTab = 258;
constexpr int kEscape = 256;

const Shortcut kShortcuts[] = {
    {'A', "Btn_Attack", "1 pt"},      {'R', "Btn_Rally", "1 pt if it fails"},
    {'G', "Btn_Grenade", "1 pt"},     {'L', "Btn_Reload", "1 pt"},
    {'E', "Btn_Entrench", "4 pts"},   {'C', "Btn_Capture", "1 pt"},
    {'M', "Btn_Mine", "3 pts"},       {'V', "Btn_Recon", "4 pts"},
    {'F', "Btn_FireSupport", "4 pts"}, {'X', "Btn_Exfil", "1 pt"},
    {kEnter, "Btn_EndTurn", nullptr}, {'N', "Btn_NextUnit", nullptr},
    {kTab, "Btn_NextUnit", nullptr},  {'U', "Btn_Assist", nullptr},
    {kEscape, "Btn_Settings", nullptr},
};

std::string KeyName(int key) {
    switch (key) {
        case kEnter: return "Enter";
        case kTab: return "Tab";
        case kEscape: return "Esc";
        default: return std::string(1, char(key));
    }
}

}  // namespace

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

void UIManagerCS::HandleShortcuts() {
    if (!pf_.input || pf_.input->keysPressed.empty()) return;
    for (const Shortcut& s : kShortcuts) {
        if (!pf_.input->KeyPressed(s.key)) continue;
        SceneObject* obj = pf_.Scn().Find(s.button);
        if (!obj || !obj->ActiveInHierarchy() || !obj->button || !obj->button->interactable) continue;
        if (obj->button->onClick) obj->button->onClick();
    }
}

}  // namespace tf
