#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"
#include "map/marked_hexes.h"
#include "map/move_marks.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// Nothing waits for the figure; the glide is only for the eye.
constexpr float kGlideSeconds = 0.6f;
constexpr float kFigureHeight = 0.7f;

}  // namespace

void ActionManagerCS::MoveUnitToHex(int udx, int hex) {
    auto& units = GameManagerCS::Units;
    auto& map = GameManagerCS::Map;
    if (udx < 0 || udx >= static_cast<int>(units.size()) || !HexAt(hex)) return;
    UnitType& u = units[udx];

    // An enemy moving out of sight must not give itself away by sound.
    if (u.Side == 1 || (u.Side == 2 && u.Sighted)) UI().AudioEffect("MVE");
    SetHotHex(UI(), -1);

    if (u.UntObj && Pf().tween) {
        Vec3 to = MapFunctions::GetHexPosVec(hex);
        to.y = kFigureHeight;
        Pf().tween->MoveTo(u.UntObj, to, kGlideSeconds);
    }

    if (HexAt(u.Cell) && map[u.Cell].Unit == udx) map[u.Cell].Unit = -1;
    u.Cell = hex;
    map[hex].Unit = udx;

    u.TrnAct = true;
    u.MVC = 0;
    ClearActionHex(UI());
    ZapMoveGrid(UI());

    CheckActionCost(udx, "MVE", true);
    // The mover already stands on the hex, so the blast a second later finds it there.
    const int mine = map[hex].BoobyTrap;
    if (mine > 0 && mine != u.Side) Pf().Time().Start(DetonateMine(hex, udx));
    SetSighting(false, false);
}

}  // namespace tf
