/*
 * Runs the battle as a chain of pulses. RunNextPulse waits, closes the turn or the battle when
 * both command pools are empty, then gives the pulse to one side. Opponent and assist pulses act
 * at once and start the next pulse themselves, while a player's pulse only readies the interface
 * and leaves the chain resting until something starts another.
 */
#include "ambient/cursor.h"
#include "core/game_manager.h"
#include "core/pulse_delays.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"
#include "storage/io_manager.h"

namespace tf {

Routine GameManagerCS::RunNextPulse(float delay) {
    co_await pf_.Time().Wait(delay);
    plrPulsePending = false;
    ++pulseCount;
    pulseBegan = pf_.Time().TimeExact();
    auto& gs = GameStats;
    gs.ActHex = -1;
    UI().SetTrgHex(-1);
    UI().DisplayGameInfo();
    // Both decisions below go by the pools as they stood here, not as the turn reset leaves them.
    const int u = gs.CurCmndPts[1];
    const int v = gs.CurCmndPts[2];
    if (u <= 0) UI().PlayerOutOfPoints(v <= 0);
    if (u <= 0 && v <= 0) {
        if (const int end = Actions().IsMsnOver(); end >= 1) {
            Actions().SetSighting(false, true);
            gs.Status = kStatusOver;
            if (onBattleOver) onBattleOver(end);
            // An ended battle leaves nothing to resume, and the return below starts no further
            // pulse.
            IO().ClearResume();
            co_await pf_.Time().Wait(1.0f);
            UI().EndBattle();
            co_return;
        }
        gs.CurTurn += 1;
        ReSetTurn();
        if (onTurnBegan) onTurnBegan();
        resumeDue = true;
    }
    // Drawn even when the result is overruled below. With points on both sides the odds are even:
    // 0 to 49 for side 1, 50 to 99 for side 2. After a turn change both saved pools are empty, and
    // the first test gives side 1 the opening pulse.
    const int r = pf_.Rng().Range(0, 100);
    gs.HotSide = r <= 49 ? 1 : 2;
    if (v <= 0)
        gs.HotSide = 1;
    else if (u <= 0)
        gs.HotSide = 2;
    if (gs.HotSide == gs.AI_Sde)
        AI_Pulse();
    else
        PlrPulse(true);
}

void GameManagerCS::AI_Pulse() {
    UI().SetAITurn(true);
    const std::string code = AI().AI_UnitActions(2, false);
    // Emptying the pool leaves the following pulses to side 1, or ends the turn if its points are
    // gone too.
    if (code == "X") GameStats.CurCmndPts[2] = 0;
    pf_.Time().Start(RunNextPulse(OpponentPulseDelay(code)));
}

void GameManagerCS::PlrPulse(bool trnMsg) {
    auto& gs = GameStats;
    // Kept before assist can act, so a resumed battle starts the turn afresh.
    if (resumeDue) {
        IO().SaveResume();
        IO().Autosave();
    }
    resumeDue = false;
    if (gs.AssistOn) {
        AI_Assist();
        return;
    }
    gs.Status = kStatusActive;
    if (HandleCursor* cursor = HandleCursor::OnMainCamera(pf_.Scn())) cursor->SetDefault();
    SelectFirstUnit(1);
    UI().DisplayGameInfo();
    if (trnMsg && gs.CurCmndPts[1] == gs.MaxCmndPts[1]) UI().TurnMessage(true);
}

void GameManagerCS::AI_Assist() {
    auto& gs = GameStats;
    const bool first = !gs.AssistOn;
    gs.AssistOn = true;
    UI().SetAITurn(true);
    std::string code;
    const int result = AI().AI_AssistActions(1, false, code);
    if (result < 0) {
        if (first) UI().AddToReport("No targets found...", false);
        // Must be cleared before PlrPulse, which would otherwise call straight back into assist.
        gs.AssistOn = false;
        PlrPulse(false);
        return;
    }
    pf_.Time().Start(RunNextPulse(AssistPulseDelay(code)));
}

void GameManagerCS::AI_AssistStart() {
    // Assist hands out pulses of its own, so it waits like any command for a pending one.
    if (GameStats.Status == kStatusActive && !plrPulsePending) AI_Assist();
}

void GameManagerCS::AI_AssistStop() {
    // Only the flag changes; PlrPulse reads it when the next pulse arrives.
    GameStats.AssistOn = false;
}

}  // namespace tf
