/*
 * Turns a unit's record into the text and colours of its panel lines, telling less about the enemy
 * than about side 1. UnitLinesOf picks the case: nothing at all, a name above blank lines, or all
 * six lines built by the helpers. The records are read afresh on each call, so the result is a
 * snapshot that does not follow later changes.
 */
#include "interface/unit_lines.h"

#include "core/game_manager.h"

namespace tf {

namespace {

const Colour kWhite{1, 1, 1, 1};
const Colour kYellow{1, 1, 0, 1};
const Colour kRed{1, 0, 0, 1};

std::string ClassName(int cls, int side) {
    switch (cls) {
        case 2: return "Elite";
        case 1: return "Veteran";
        case 0: return side == 1 ? "FNG" : "Conscript";
        default: return "";
    }
}

PanelLine StatusLine(int status) {
    switch (status) {
        case 0: return {"// Status: KIA", std::nullopt};
        case 1: return {"// Status: Ready", kWhite};
        case 2: return {"// Status: Panicked", kYellow};
        case 3: return {"// Status: Pinned", kRed};
        default: return {"// Status: ", std::nullopt};
    }
}

PanelLine ClassLine(const UnitType& u) {
    PanelLine l{"// Class: " + ClassName(u.Class, u.Side), kWhite};
    if (u.Side == 1 && !u.InCmnd) {
        l.text += "  (X-Com)";
        l.colour = kRed;
    }
    return l;
}

PanelLine AttackLine(int udx) {
    int fm = 0, rng = 0;
    // GetFireStrength also fills fm and rng, so it has to run before they are printed: 2 and 5 end
    // the line with "(+2) Rng: 5".
    PanelLine l{"// Attack:  " + GameManagerCS::GetFireStrength(udx, fm, rng) + " (", kWhite};
    if (GameManagerCS::Units[udx].Ammo < 1) {
        l.text += " Out of Ammo )";
        l.colour = kRed;
    } else {
        l.text += "+" + std::to_string(fm) + ") Rng: " + std::to_string(rng);
    }
    return l;
}

// The player never learns what the enemy carries.
PanelLine ExtraLine(const UnitType& u) {
    std::string xtra = "// Grenades: ";
    if (u.Side != 1) return {xtra + "? // Mine: ?", std::nullopt};
    xtra += u.Grenades < 1 ? std::string("X") : std::to_string(u.Grenades);
    if (u.Mine >= 1) xtra += "  // Claymore ";
    return {xtra, std::nullopt};
}

// Every line blank but the name's.
UnitLines Unnamed(int picture, const std::string& name) {
    // Six entries, though only the first has text: the empty ones overwrite what the previous unit
    // left on the panel.
    UnitLines out{true, picture, std::vector<PanelLine>(6)};
    out.lines[0].text = name;
    return out;
}

}  // namespace

PanelLine AmmoLine(int udx) {
    const UnitType& u = GameManagerCS::Units[udx];
    if (u.Side != 1) return {u.Ammo < 1 ? "// Ammunition: none" : "// Ammunition: ?", kWhite};
    if (u.Ammo < 1) return {"// Ammunition: none, Reload (O)", kRed};
    return {"// Ammunition: " + std::to_string(u.Ammo) + " of " + std::to_string(u.AmmoMax), kWhite};
}

UnitLines UnitLinesOf(int udx) {
    if (udx < 0 || udx >= int(GameManagerCS::Units.size())) return {};
    const UnitType& u = GameManagerCS::Units[udx];
    const bool enemy = u.Side != 1;
    // The order of these tests matters: an enemy not yet known returns before the decoy test, so a
    // decoy does not give itself away.
    if (enemy && !u.Sighted) return {};
    if (enemy && !u.IsKnown) return Unnamed(1, "// Unknown NVA-VC Unit");
    if (u.Wpn == 0 || u.Wpn == 1) return Unnamed(u.Wpn, "// Decoy");
    return {true, u.Wpn,
            {{"// " + u.Name, std::nullopt}, ClassLine(u), StatusLine(u.Status), AttackLine(udx), ExtraLine(u),
             AmmoLine(udx)}};
}

}  // namespace tf
