#include "sim/input_player.h"

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf::sim {

namespace {

bool Waiting(Host& host) {
    return GameManagerCS::GameStats.Status == kStatusActive && !host.Game().plrPulsePending;
}

// Selects a unit as a player does, by pressing its hex; false when the press chose another.
bool Select(Host& host, int udx) {
    host.UI().Input({InputKind::Press, GameManagerCS::Units[udx].Cell});
    return GameManagerCS::GameStats.HotUnit == udx;
}

// Only a unit by the objective or on an exit trail may take or leave: no other is pressed.
bool MayTakeOrLeave(const UnitType& u) {
    const ObjectiveType& obj = GameManagerCS::GameStats.VicObj;
    if (obj.Hex >= 0 && obj.Cap <= 0 && MapFunctions::HexDist(u.Cell, obj.Hex) <= 1) return true;
    for (int edge = 1; edge <= 2; ++edge)
        for (int k = 0; k < 3; ++k)
            if (GameManagerCS::MapExitPoints[edge][k] == u.Cell) return true;
    return false;
}

bool TakeOrLeave(Host& host) {
    auto& units = GameManagerCS::Units;
    for (int udx = 0; udx < int(units.size()); ++udx) {
        if (units[udx].Side != 1 || units[udx].Status <= 0 || !MayTakeOrLeave(units[udx]) || !Select(host, udx))
            continue;
        if (units[udx].canCaptureObj) host.UI().Input({InputKind::Capture});
        else if (units[udx].canExfil > 0) host.UI().Input({InputKind::Exfiltrate});
        else continue;
        return true;
    }
    return false;
}

// The nearest enemy in play, the first of equals: it must draw nothing and write nothing, since
// only the inputs are recorded.
int NearestEnemy(int udx) {
    const auto& units = GameManagerCS::Units;
    int best = -1, bestDst = 0;
    for (int i = 0; i < int(units.size()); ++i) {
        if (units[i].Side != 2 || units[i].Status <= 0) continue;
        const int d = MapFunctions::HexDist(units[udx].Cell, units[i].Cell);
        if (best < 0 || d < bestDst) {
            best = i;
            bestDst = d;
        }
    }
    return best;
}

// The reachable hex nearest the unit's nearest enemy, when it is nearer than where the unit stands.
int Toward(int udx) {
    const int enemy = NearestEnemy(udx);
    if (enemy < 0) return -1;
    const int goal = GameManagerCS::Units[enemy].Cell;
    int best = -1, bestDst = MapFunctions::HexDist(GameManagerCS::Units[udx].Cell, goal);
    const auto& map = GameManagerCS::Map;
    for (int c = 0; c < int(map.size()); ++c)
        if (map[c].canMoveTo && map[c].Unit < 0 && MapFunctions::HexDist(c, goal) < bestDst) {
            best = c;
            bestDst = MapFunctions::HexDist(c, goal);
        }
    return best;
}

bool MoveOn(Host& host) {
    auto& units = GameManagerCS::Units;
    for (int udx = 0; udx < int(units.size()); ++udx) {
        if (units[udx].Side != 1 || units[udx].Status <= 0 || !Select(host, udx)) continue;
        const int to = Toward(udx);
        if (to < 0) continue;
        host.UI().Input({InputKind::Press, to});
        host.UI().Input({InputKind::Press, to});
        if (!Waiting(host)) return true;
    }
    return false;
}

}  // namespace

void InputPlay(Host& host) {
    if (!Waiting(host)) return;
    host.UI().Input({InputKind::Assist});
    if (!Waiting(host)) return;
    // Taking or leaving keeps the pulse; each takes a unit or the objective out of the running.
    while (TakeOrLeave(host))
        if (!Waiting(host)) return;
    if (MoveOn(host)) return;
    host.UI().Input({InputKind::EndTurn});
}

}  // namespace tf::sim
