/*
 * Clears a hex of its mine or its fieldwork when a blast strikes it. AttackResults calls both
 * functions and adds what DestroyIPInHex returns, 1 for a wreck and 0 otherwise, to its own count
 * of effects.
 */
#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

constexpr int kWreckAt = 7;

bool IsEntrenchment(int ip) { return ip == 1 || ip == 2; }
bool IsBarricade(int ip) { return ip == 3 || ip == 4; }

}  // namespace

void ActionManagerCS::DestroyMine(int hex, const std::string& mde) {
    if (!HexAt(hex)) return;
    UI().ActivateEffect(-1, hex, Effect::SmallExplosion);
    MapType& m = GameManagerCS::Map[hex];
    m.BoobyTrap = 0;
    if (m.HexMine) Pf().Scn().Destroy(m.HexMine);
    // Cleared along with the object, so a second blast here does not destroy it again.
    m.HexMine = nullptr;
    if (mde == "FS") UI().AddToReport("Secondary Explosion... Mine Destroyed", true);
}

int ActionManagerCS::DestroyIPInHex(const std::string& typ, int hex) {
    if (!HexAt(hex) || GameManagerCS::Map[hex].IP <= 0) return 0;
    // The main impact of a barrage hits harder than its spill-over or a grenade.
    const int r = Pf().Rng().Range(0, 10);
    // The roll is 0 to 9: a main impact wrecks on 3 or more (3 + 4 = 7), other attacks on 4 or
    // more.
    if (r + (typ == "FS" ? 4 : 3) < kWreckAt) return 0;
    const int ip = GameManagerCS::Map[hex].IP;
    if (IsBarricade(ip)) {
        Game().GetHexObject("OBSTACLEX", hex, 0);
        UI().AddToReport(" Barricade Destroyed!", true);
        return 1;
    }
    if (IsEntrenchment(ip)) {
        Game().GetHexObject("IPX", hex, 0);
        UI().AddToReport(" Entrenchment Destroyed!", true);
        return 1;
    }
    return 0;
}

}  // namespace tf
