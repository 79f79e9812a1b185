#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

int AIManagerCS::AI_Capture(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || !u->canCaptureObj) return 0;
    Actions().CaptureObjective(udx);
    return 1;
}

int AIManagerCS::AI_Exfil(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || u->canExfil == 0) return 0;
    Actions().Exfiltrate(udx);
    return 1;
}

// The grenade flag is only ever set against an action hex, and a computer pulse never has one,
// so the computer's own units do not get to throw.
int AIManagerCS::AI_Grenade(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || !u->canGrenade) return 0;
    Actions().TossGrenade(udx);
    return 1;
}

// Panicked men refuse four times in nine; pinned men always try.
int AIManagerCS::AI_Rally(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || !u->canRally) return 0;
    if (u->Status <= 2 && Pf().Rng().Range(1, 10) <= 4) return 0;
    Actions().RallyUnit(udx);
    return 1;
}

int AIManagerCS::AI_PlcMine(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || !u->canMine) return 0;
    Actions().PlaceMine(udx);
    return 1;
}

int AIManagerCS::AI_Attack(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || u->canAtk.empty()) return 0;
    Pf().Time().Start(Actions().AttackUnit(udx));
    return 1;
}

int AIManagerCS::AI_ReLoad(int udx) {
    const UnitType* u = UnitAt(udx);
    if (!u || !u->canReLoad) return 0;
    Actions().ReLoadUnit(udx);
    return 1;
}

}  // namespace tf
