#include "interface/preview_panel.h"

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "interface/command_reasons.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

constexpr int kGrenade = 2, kFireSupport = 8;

bool PlayersTurn() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    return gs.Status == kStatusActive && gs.HotSide == 1 && gs.HotUnit >= 0 &&
           gs.HotUnit < int(GameManagerCS::Units.size());
}

void Append(std::string& out, const std::string& part) {
    if (!part.empty()) out += (out.empty() ? "" : "\n\n") + part;
}

}  // namespace

std::string PreviewPanel::Lines() const {
    if (!PlayersTurn()) return "";
    const GameStatsClass& gs = GameManagerCS::GameStats;
    const int u = gs.HotUnit;
    std::string out;
    if (HexAt(gs.ActHex)) Append(out, MoveHint(u, gs.ActHex));
    const int pressed = ui_.PressedHex;
    if (HexAt(pressed) && pressed != gs.ActHex)
        if (const std::string why = WhyNotThere(u, pressed); !why.empty())
            Append(out, "Cannot move to " + MapFunctions::GetHexRowColStr(pressed) + ": " + why + ".");
    for (const AttackPreview& p : {PreviewAttack(u), PreviewGrenade(u), PreviewFireSupport(u)}) Append(out, PreviewText(p));
    if (aiming_ == kGrenade) Append(out, "Grenade: press a hex within 2 hexes to aim it.");
    if (aiming_ == kFireSupport) Append(out, "Fire Support: press the hex to call it on.");
    return out;
}

int PreviewPanel::AimedHex() const {
    if (!PlayersTurn()) return -1;
    const int u = GameManagerCS::GameStats.HotUnit;
    for (const AttackPreview& p : {PreviewAttack(u), PreviewGrenade(u), PreviewFireSupport(u)})
        if (p.target >= 0) return p.hex;
    return -1;
}

// G or F with no target hex yet asks for one; a hex marked, or another unit, ends the request.
void PreviewPanel::TakeAimingKeys() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    if (!PlayersTurn() || gs.HotUnit != unit_ || HexAt(gs.ActHex)) aiming_ = -1;
    unit_ = PlayersTurn() ? gs.HotUnit : -1;
    if (unit_ < 0 || !pf_.input) {
        ui_.PressedHex = -1;
        return;
    }
    for (const auto& [key, cmd] : {std::pair<int, int>{'G', kGrenade}, {'F', kFireSupport}})
        if (pf_.input->KeyPressed(key) && WhyNot(unit_, cmd).rfind("needs a target hex", 0) == 0) aiming_ = cmd;
}

void PreviewPanel::ShowPath() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    std::vector<int> path;
    if (PlayersTurn() && HexAt(gs.ActHex) && GameManagerCS::Map[gs.ActHex].canMoveTo) {
        const int from = GameManagerCS::Units[gs.HotUnit].Cell;
        for (int h = gs.ActHex; HexAt(h) && h != from && path.size() < steps.size();
             h = GameManagerCS::Map[h].visitedFrom)
            path.push_back(h);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) continue;
        if (i < path.size()) steps[i]->SetWorldPosition(MapFunctions::GetHexPosVec(path[i]));
        steps[i]->SetActive(i < path.size());
    }
}

void PreviewPanel::Update(float) {
    TakeAimingKeys();
    const std::string lines = Lines();
    if (text && text->text) text->text->text = lines;
    if (panel) panel->SetActive(!lines.empty());
    ShowPath();
    const int hex = AimedHex();
    if (!aim) return;
    if (hex >= 0) aim->SetWorldPosition(MapFunctions::GetHexPosVec(hex));
    aim->SetActive(hex >= 0);
}

}  // namespace tf
