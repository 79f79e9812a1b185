/*
 * Sets up a new battle from the choices already in GameStats: mission, morale, fire support and
 * jungle density. Counters and break points come first, then map, mission and jungle, then command
 * points, mines and the turn reset; the battle is marked active only near the end.
 */
#include "ambient/tiger.h"
#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Side 2 breaks near 30, 50 or 70 per cent losses by its morale; the draw spreads it by -5..4.
int BaseBreakPoint(int morale) {
    static const int kBase[] = {30, 50, 70};
    if (morale < 0) morale = 0;
    if (morale > 2) morale = 2;
    return kBase[morale];
}

int FirePointsFor(int level) { return level >= 0 && level <= 3 ? level * 2 : 0; }

void ShowRain(const SceneRef& rain, bool on) {
    if (rain) rain->SetActive(on);
}

}  // namespace

void GameManagerCS::InitGame() {
    auto& gs = GameStats;
    Random& rng = pf_.Rng();
    GeneralFunctions::InitNames(gs.LdrNames, gs.UntNames);

    gs.MaxTurn = 20;
    gs.CurTurn = 1;
    gs.HotSide = 1;
    gs.Contact = 0;
    gs.VictoryPts[1] = 0;
    gs.VictoryPts[2] = 0;
    gs.Tally = {};

    gs.MrlBrkPt[1] = 33;
    // Morale 1 gives 50 plus the draw, so 45 to 54.
    gs.MrlBrkPt[2] = BaseBreakPoint(gs.Morale[2]) + rng.Range(-5, 5);
    for (int s = 1; s <= 2; ++s) gs.CurFirePts[s] = FirePointsFor(gs.FireSupport[s]);

    TigerCntrl* tiger = TigerCntrl::On(TheTiger);
    if (tiger) tiger->Activate(false);
    ShowRain(TheRain, false);

    InitMapCells();
    InitMission(gs.MissionType);
    AddMapJungle();
    // Dense jungle slows everything down: a fixed limit gets ten more turns.
    if (gs.JungleDensity == 2 && gs.MaxTurn > 0) gs.MaxTurn += 10;

    Actions().SetCmndPts();
    Actions().AssignMines(1);
    Actions().AssignMines(2);
    ReSetTurn();

    // The draw stands before the tiger test, so a scene without a tiger uses up the same random
    // numbers. Values 76 to 99 release it, 24 chances in 100.
    if (rng.Range(0, 100) > 75 && tiger) tiger->Activate(true);
    if (rng.Range(0, 100) > 50) ShowRain(TheRain, true);

    UI().AudioEffect("HUEY");
    UI().IntroReport();
    gs.Status = kStatusActive;
    UI().DisplayGameInfo();
    UI().CenterMap();
}

}  // namespace tf
