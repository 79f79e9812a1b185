/*
 * Carries each player input into the battle and translates input kinds to and from their recorded
 * names. Input stamps the selected unit, reports to inputWatch if one is set, and hands over to
 * Apply, which calls the matching command. Apply itself reports nothing, so an input passed
 * straight to it goes unwatched. A new kind needs both a row in kNames and a case in Apply.
 */
#include "interface/player_input.h"

#include <iterator>
#include <vector>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

struct Named {
    InputKind kind;
    const char* name;
};

// The names are the record format: never rename one.
constexpr Named kNames[] = {
    {InputKind::Press, "press"},       {InputKind::Aim, "aim"},           {InputKind::NextUnit, "next"},
    {InputKind::Attack, "attack"},     {InputKind::Rally, "rally"},       {InputKind::Grenade, "grenade"},
    {InputKind::Reload, "reload"},     {InputKind::Entrench, "entrench"}, {InputKind::Capture, "capture"},
    {InputKind::Mine, "mine"},         {InputKind::Recon, "recon"},       {InputKind::FireSupport, "fire"},
    {InputKind::Exfiltrate, "exfil"},  {InputKind::EndTurn, "endturn"},   {InputKind::Assist, "assist"},
    {InputKind::StopAssist, "stopassist"},
};

// Returns a copy, so a list taken before Apply still holds the old targets afterwards; no valid
// unit gives an empty list.
std::vector<int> FireList(int udx) {
    const auto& units = GameManagerCS::Units;
    return udx >= 0 && udx < int(units.size()) ? units[udx].canAtk : std::vector<int>{};
}

bool OnMap(int cell) { return cell >= 0 && cell < int(GameManagerCS::Map.size()); }

}  // namespace

// A kind without a row in kNames comes out as "?", which InputFromName cannot read back.
const char* InputName(InputKind k) {
    for (const Named& n : kNames)
        if (n.kind == k) return n.name;
    return "?";
}

bool InputFromName(const std::string& name, InputKind& k) {
    for (const Named& n : kNames)
        if (name == n.name) {
            k = n.kind;
            return true;
        }
    return false;
}

void UIManagerCS::Input(PlayerInput in) {
    const auto& gs = GameManagerCS::GameStats;
    // Overwrites whatever unit the caller set.
    in.unit = gs.HotUnit;
    if (in.kind == InputKind::Aim) {
        // Resting on a hex only matters to the battle when it changes what the unit would fire at.
        const std::vector<int> before = FireList(in.unit);
        Apply(in);
        // Both lists belong to in.unit, so the comparison stays on the unit selected when the
        // input came in.
        if (inputWatch && FireList(in.unit) != before) inputWatch(in);
        return;
    }
    // Reported before it is applied, so the watcher still sees the battle as the input found it.
    if (inputWatch) inputWatch(in);
    Apply(in);
}

void UIManagerCS::Apply(const PlayerInput& in) {
    using K = InputKind;
    // The default hex of -1 fails this test, so a Press or Aim without a hex does nothing.
    const bool onMap = GameManagerCS::GameStats.Status == kStatusActive && OnMap(in.hex);
    switch (in.kind) {
        case K::Press:
            if (onMap) PressHex(in.hex);
            return;
        case K::Aim:
            // The result is dropped: the call is made for the fire list it leaves behind, which
            // Input compares.
            if (onMap) AI().CanAttack(GameManagerCS::GameStats.HotUnit, in.hex);
            return;
        case K::NextUnit: return Game().SelectNextUnit();
        case K::Attack: return DoAttack();
        case K::Rally: return DoRally();
        case K::Grenade: return DoGrenade();
        case K::Reload: return DoReload();
        case K::Entrench: return DoEntrench();
        case K::Capture: return DoCapture();
        case K::Mine: return DoMine();
        case K::Recon: return DoRecon();
        case K::FireSupport: return DoFireSupport();
        case K::Exfiltrate: return DoExfiltrate();
        case K::EndTurn: return DoEndTurn();
        case K::Assist: return Game().AI_AssistStart();
        case K::StopAssist: return StopAssist();
    }
}

}  // namespace tf
