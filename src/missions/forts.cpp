/*
 * Builds either side's camp in a fixed order: objective, HQ unit on the flag hex, positions and
 * barricades, then the garrison. The layout is pure geometry walked from the flag by neighbour
 * slots, and digging in writes it to the map. Garrison placement reads the map back to find the
 * dug positions, so digging must come first.
 */
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "map/map_functions.h"
#include "missions/fort_layout.h"
#include "missions/nva_roster.h"

namespace tf {

namespace {

// A negative hex stays -1, so steps can be chained without a check after each one.
int Step(int slot, int hex) { return hex < 0 ? -1 : MapFunctions::GetStep(slot, hex); }

// Walks six steps out from the front barricade, alternating position and barricade. One arm adds 3
// positions, 4 barricades and 12 garrison hexes.
void AddArm(const FortShape& sh, int dir, FortLayout& out) {
    int pos = Step(dir, out.front);
    int bar = -1;
    for (int i = 0; i < 3; ++i) {
        out.positions.push_back(pos);
        int h = pos;
        out.garrison.push_back(h);
        for (int j = 0; j < 3; ++j) out.garrison.push_back(h = Step(sh.behind, h));
        bar = Step(dir, pos);
        out.barricades.push_back(bar);
        pos = Step(dir, bar);
    }
    // The fourth barricade closes the arm from behind its outermost one, not further along it.
    out.barricades.push_back(Step(sh.behind, bar));
}

// Removes and returns the first garrison hex that holds one of the camp's positions; else a random
// one. -1 means the draw fell off the map.
int TakeGarrisonHex(Random& rng, std::vector<int>& garrison, int side) {
    for (size_t i = 0; i < garrison.size(); ++i) {
        const int h = garrison[i];
        // An entrenched position's IP code equals its side, 1 or 2, while barricades use 3 and 4,
        // so this test passes over them. Erasing each hex taken makes the next call find the next
        // position in build order.
        if (h >= 0 && h < int(GameManagerCS::Map.size()) && GameManagerCS::Map[h].IP == side) {
            garrison.erase(garrison.begin() + i);
            return h;
        }
    }
    if (garrison.empty()) return -1;
    const int i = rng.Range(0, int(garrison.size()));
    const int h = garrison[i];
    garrison.erase(garrison.begin() + i);
    return h;
}

// Digs the camp in for its side and returns the hexes its garrison may hold.
std::vector<int> DigIn(GameManagerCS& gm, const FortShape& sh, int side) {
    FortLayout lay = MakeFortLayout(sh);
    auto place = [&](const char* typ, int hex) {
        if (hex >= 0) gm.GetHexObject(typ, hex, side);
    };
    // Front barricade, then each arm outward, position before the barricade beyond it.
    place("OBSTACLE", lay.barricades[0]);
    for (int arm = 0; arm < 2; ++arm) {
        // The front barricade has index 0, the west arm's are 1 to 4 and the east arm's 5 to 8.
        // The fourth pass has no position left and places just the closing barricade.
        for (int i = 0; i < 4; ++i) {
            if (i < 3) place("IP", lay.positions[arm * 3 + i]);
            place("OBSTACLE", lay.barricades[1 + arm * 4 + i]);
        }
    }
    // Hexes that fell off the map stay in the list as -1, and the random draw can return them.
    return lay.garrison;
}

}  // namespace

FortLayout MakeFortLayout(const FortShape& sh) {
    FortLayout out;
    out.front = Step(sh.toward, Step(sh.toward, sh.flag));
    out.barricades.push_back(out.front);
    AddArm(sh, sh.westArm, out);
    AddArm(sh, sh.eastArm, out);
    return out;
}

void GameManagerCS::BuildUSFort(const std::string& name) {
    Random& rng = Pf().Rng();
    PlaceObjective("FLAG", kUSFortShape.flag, 1, 100, 2, true, true);
    const int ldr = CreateUnit(1, "M-16", name + " HQ", kUSFortShape.flag, true, 1);
    Units[ldr].HasRadio = true;
    std::vector<int> garrison = DigIn(*this, kUSFortShape, 1);

    // Twelve weapons drawn without replacement for at most 11 men, so the pool cannot run dry and
    // no camp gets a third M-60.
    std::vector<std::string> pool = {"M-60", "M-60", "M-79", "SGN"};
    pool.insert(pool.end(), 8, "M-16");
    const int count = GameStats.DEV_BldTyp == "MOBILE" ? 6 : 11;
    for (int k = 1; k <= count; ++k) {
        const int hex = TakeGarrisonHex(rng, garrison, 1);
        if (hex < 0) continue;
        const int w = rng.Range(0, int(pool.size()));
        const std::string wpn = pool[w];
        pool.erase(pool.begin() + w);
        CreateUnit(1, wpn, name + ": " + GeneralFunctions::GetRandName(GameStats.UntNames), hex, false, 1);
    }
}

void GameManagerCS::BuildVCFort(const std::string& name, int sqdID) {
    Random& rng = Pf().Rng();
    PlaceObjective("FLAG", kVCFortShape.flag, 2, 100, 1, false, true);
    CreateUnit(2, "AK-47", "NVA " + name + " HQ", kVCFortShape.flag, true, sqdID);
    std::vector<int> garrison = DigIn(*this, kVCFortShape, 2);

    const bool strong = GameStats.TroopLev[2] == 1;
    // The upper end is excluded: a strong camp has 12 to 15 men, with machine guns for men 1 and 2
    // and rocket launchers for 3 and 4. All fit in the 24 garrison entries.
    const int count = strong ? rng.Range(12, 16) : 8;
    const int heavy = strong ? 2 : 1;
    for (int k = 1; k <= count; ++k) {
        const int hex = TakeGarrisonHex(rng, garrison, 2);
        // The count still advances, so a man without a hex leaves a gap in the numbering and his
        // weapon is not passed on.
        if (hex < 0) continue;
        CreateUnit(2, NVAMemberWpn(rng, k, heavy), NVAMemberName(name, k), hex, false, sqdID);
    }
}

}  // namespace tf
