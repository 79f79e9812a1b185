#include "interface/preview_panel.h"

#include "core/game_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

bool PlayersTurn() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    return gs.Status == "ACTIVE" && gs.HotSide == 1 && gs.HotUnit >= 0 &&
           gs.HotUnit < int(GameManagerCS::Units.size());
}

}  // namespace

std::string PreviewPanel::Lines() const {
    if (!PlayersTurn()) return "";
    const int u = GameManagerCS::GameStats.HotUnit;
    std::string out;
    for (const AttackPreview& p : {PreviewAttack(u), PreviewGrenade(u), PreviewFireSupport(u)}) {
        const std::string t = PreviewText(p);
        if (!t.empty()) out += (out.empty() ? "" : "\n\n") + t;
    }
    return out;
}

int PreviewPanel::AimedHex() const {
    if (!PlayersTurn()) return -1;
    const int u = GameManagerCS::GameStats.HotUnit;
    for (const AttackPreview& p : {PreviewAttack(u), PreviewGrenade(u), PreviewFireSupport(u)})
        if (p.target >= 0) return p.hex;
    return -1;
}

void PreviewPanel::Update(float) {
    const std::string lines = Lines();
    if (text && text->text) text->text->text = lines;
    if (panel) panel->SetActive(!lines.empty());
    const int hex = AimedHex();
    if (!aim) return;
    if (hex >= 0) aim->SetWorldPosition(MapFunctions::GetHexPosVec(hex));
    aim->SetActive(hex >= 0);
}

}  // namespace tf
