/*
 * Fills the unit panel from a unit record and opens the command buttons that unit may use.
 * ShowUnitInfo checks the index and sighting first, then writes one of three results: a masked
 * unknown enemy, a decoy, or the full name, class, status, attack and extras. Panel lines keep
 * their text between calls, so each of these paths overwrites or blanks what the last unit left.
 * SetActionButtons works separately, calling KillButtons before it opens buttons from the unit's
 * flags.
 */
#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

const Colour kWhite{1, 1, 1, 1};
const Colour kYellow{1, 1, 0, 1};
const Colour kRed{1, 0, 0, 1};

void SetLine(const SceneRef& line, const std::string& text) {
    if (line && line->text) line->text->text = text;
}

void SetColour(const SceneRef& line, Colour c) {
    if (line && line->text) line->text->colour = c;
}

void ShowIcon(const std::vector<SceneRef>& icons, size_t i, bool on) {
    if (i < icons.size() && icons[i] && icons[i]->image) icons[i]->image->shown = on;
}

std::string ClassName(int cls, int side) {
    switch (cls) {
        case 2: return "Elite";
        case 1: return "Veteran";
        case 0: return side == 1 ? "FNG" : "Conscript";
        default: return "";
    }
}

struct StatusLook {
    const char* text;
    const Colour* colour;  // null: the line keeps its colour
};

// The colour pointers refer to file-level constants, so they stay valid after the return. Status 0
// and unknown codes give null, which makes the caller skip SetColour.
StatusLook StatusOf(int status) {
    switch (status) {
        case 0: return {"KIA", nullptr};
        case 1: return {"Ready", &kWhite};
        case 2: return {"Panicked", &kYellow};
        case 3: return {"Pinned", &kRed};
        default: return {"", nullptr};
    }
}

}  // namespace

void UIManagerCS::ShowUnitInfo(int udx) {
    if (udx < 0 || udx >= int(GameManagerCS::Units.size())) return;
    const UnitType& u = GameManagerCS::Units[udx];
    ShowIcon(LdrIcons, 0, false);
    ShowIcon(LdrIcons, 1, false);
    if (u.IsHQ) {
        ShowIcon(LdrIcons, 0, true);
        if (u.HasRadio) ShowIcon(LdrIcons, 1, true);
    }
    const bool enemy = u.Side != 1;
    // An enemy out of sight leaves the panel on whoever it showed before.
    if (enemy && !u.Sighted) return;
    PanelUnit = udx;
    auto picture = [this](int wpn) {
        if (UnitImg && UnitImg->image && wpn >= 0 && wpn < int(UIUnits.size())) UnitImg->image->picture = UIUnits[wpn];
    };
    picture(u.Wpn);
    const SceneRef* blanks[] = {&UPnl_Cls, &UPnl_Sts, &UPnl_Atk, &UPnl_Xtra};
    if (enemy && !u.IsKnown) {
        // Replaces the picture just set from u.Wpn, so the panel does not give away an
        // unidentified enemy's weapon.
        picture(1);
        for (const SceneRef* line : blanks) SetLine(*line, "");
        SetLine(UPnl_Nam, "// Unknown NVA-VC Unit");
        return;
    }
    if (u.Wpn == 0 || u.Wpn == 1) {
        for (const SceneRef* line : blanks) SetLine(*line, "");
        SetLine(UPnl_Nam, "// Decoy");
        return;
    }
    SetLine(UPnl_Nam, "// " + u.Name);

    std::string cls = "// Class: " + ClassName(u.Class, u.Side);
    // White goes on first, since the line may still be red from a friendly unit shown earlier with
    // InCmnd false.
    SetColour(UPnl_Cls, kWhite);
    if (!enemy && !u.InCmnd) {
        cls += "  (X-Com)";
        SetColour(UPnl_Cls, kRed);
    }
    SetLine(UPnl_Cls, cls);

    const StatusLook sts = StatusOf(u.Status);
    SetLine(UPnl_Sts, std::string("// Status: ") + sts.text);
    if (sts.colour) SetColour(UPnl_Sts, *sts.colour);

    int fm = 0, rng = 0;
    // This call has to come before the text below, which prints fm and rng.
    std::string atk = "// Attack:  " + GameManagerCS::GetFireStrength(udx, fm, rng) + " (";
    if (u.Ammo < 1) {
        atk += " Out of Ammo )";
        SetColour(UPnl_Atk, kRed);
    } else {
        atk += "+" + std::to_string(fm) + ") Rng: " + std::to_string(rng);
        SetColour(UPnl_Atk, kWhite);
    }
    SetLine(UPnl_Atk, atk);

    // The player never learns what the enemy carries.
    std::string xtra = "// Grenades: ";
    if (enemy) {
        xtra += "? // Mine: ?";
    } else {
        // Two grenades and one mine give "// Grenades: 2  // Claymore "; with no grenades the
        // count reads X.
        xtra += u.Grenades < 1 ? std::string("X") : std::to_string(u.Grenades);
        if (u.Mine >= 1) xtra += "  // Claymore ";
    }
    SetLine(UPnl_Xtra, xtra);
}

void UIManagerCS::SetActionButtons(int udx) {
    KillButtons();
    auto enable = [this](size_t i) {
        if (i < CmdButtons.size() && CmdButtons[i] && CmdButtons[i]->button) CmdButtons[i]->button->interactable = true;
    };
    if (udx >= 0 && udx < int(GameManagerCS::Units.size())) {
        const UnitType& u = GameManagerCS::Units[udx];
        // A flag's position here is its index into CmdButtons: canReLoad, fourth in the list,
        // opens button 3. Inserting or moving an entry shifts the buttons after it.
        const bool open[] = {!u.canAtk.empty(), u.canRally,  u.canGrenade, u.canReLoad, u.canEntrench,
                             u.canCaptureObj,   u.canMine,   u.canRecon,   u.canCallFS, u.canExfil > 0};
        for (size_t i = 0; i < sizeof(open) / sizeof(open[0]); ++i)
            if (open[i]) enable(i);
    }
    enable(10);  // End turn is always open
}

}  // namespace tf
