#include "interface/display_keeper.h"

#include <algorithm>

#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

constexpr std::size_t kUnitCommands = 10;  // every command button but End Turn

bool Present(int u) {
    return u >= 0 && u < int(GameManagerCS::Units.size()) && GameManagerCS::Units[u].Status > 0;
}

void Blank(const SceneRef& line) {
    if (line && line->text) line->text->text.clear();
}

}  // namespace

void DisplayKeeper::Update(float) {
    const std::string& status = GameManagerCS::GameStats.Status;
    if (status == kStatusOver) {
        ui_.KillButtons();
        return;
    }
    if (!IsBattleUnderway(status)) {
        infoShown_ = false;
        return;
    }
    // The game information, the unit panel and the commands change only with the battle and with
    // what the player asks; the report line's wait runs on the clock.
    if (Clock& clock = ui_.Pf().Time(); clock.Changes() != seen_) {
        seen_ = clock.Changes();
        KeepGameInfo();
        KeepUnitPanel();
    }
    KeepReportLine();
}

void DisplayKeeper::KeepGameInfo() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    const std::array<int, 7> now = {gs.CurCmndPts[1], gs.CurTurn,       gs.MaxTurn,    gs.VictoryPts[1],
                                    gs.VictoryPts[2], gs.CurFirePts[1], gs.MissionType};
    if (infoShown_ && now == shownInfo_) return;
    ui_.DisplayGameInfo();
    shownInfo_ = now;
    infoShown_ = true;
}

void DisplayKeeper::KeepUnitPanel() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    // No unit, or one that has died or left: none of its commands can be given.
    bool closed = false;
    if (!Present(gs.HotUnit))
        for (std::size_t i = 0; i < std::min(kUnitCommands, ui_.CmdButtons.size()); ++i)
            if (ui_.CmdButtons[i] && ui_.CmdButtons[i]->button && ui_.CmdButtons[i]->button->interactable) {
                ui_.CmdButtons[i]->button->interactable = false;
                closed = true;
            }
    // The tips of the buttons closed here follow by the next frame.
    if (closed) ui_.Pf().Time().Touch();
    const int shown = ui_.PanelUnit;
    if (shown < 0 || shown >= int(GameManagerCS::Units.size())) return;
    if (Present(shown)) {
        ui_.ShowUnitInfo(shown);
        return;
    }
    for (const SceneRef* line : {&ui_.UPnl_Nam, &ui_.UPnl_Cls, &ui_.UPnl_Sts, &ui_.UPnl_Atk, &ui_.UPnl_Xtra, &ui_.UPnl_Ammo})
        Blank(*line);
    if (ui_.UnitImg && ui_.UnitImg->image) ui_.UnitImg->image->picture.clear();
    for (const SceneRef& icon : ui_.LdrIcons)
        if (icon && icon->image) icon->image->shown = false;
    ui_.PanelUnit = -1;
}

// Lines still waiting when the player gives a new command are old news: the new command's lines
// show at once, and the old ones stay in the battle log.
void DisplayKeeper::KeepReportLine() {
    GameStatsClass& gs = GameManagerCS::GameStats;
    const bool open = ui_.IsCmndOpen();
    if (!open && wasOpen_ && waitingWhileOpen_ > 0) {
        const std::size_t drop = std::min(waitingWhileOpen_, gs.RptQue.size());
        gs.RptQue.erase(gs.RptQue.begin(), gs.RptQue.begin() + static_cast<long>(drop));
        gs.RptDelay = 0;
    }
    if (open) waitingWhileOpen_ = gs.RptQue.size();
    wasOpen_ = open;
}

}  // namespace tf
