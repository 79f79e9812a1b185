/*
 * Runs a unit's recon as a timed sequence: the view switches to a second camera over the unit,
 * glides to the best hex, marks it sighted and reports what is there, then switches back. The
 * action is paid for after the viewing, and the next pulse is started last.
 */
#include "core/game_manager.h"
#include "map/map_functions.h"
#include "map/sighted_status.h"
#include "rules/action_manager.h"
#include "rules/recon_finding.h"
#include "rules/unit_selection.h"

namespace tf {

namespace {

constexpr float kCameraHeight = 4.0f;
constexpr float kCameraBack = 4.0f;  // south of the hex it looks at
constexpr float kLookSeconds = 0.5f;
constexpr float kGlideSeconds = 1.0f;
constexpr float kViewSeconds = 1.0f;
constexpr float kNextPulseDelay = 1.0f;

void SwitchToRecon(Scene& s, bool recon) {
    SceneObject* main = s.Find("Main Camera");
    SceneObject* view = s.Find("Recon Camera");
    if (main && main->camera) main->camera->enabled = !recon;
    if (view && view->camera) view->camera->enabled = recon;
}

// A hex at z 10 is viewed from z 6, at height 4.
Vec3 ViewOver(int cell) {
    const Vec3 p = MapFunctions::GetHexPosVec(cell);
    return Vec3{p.x, kCameraHeight, p.z - kCameraBack};
}

}  // namespace

Routine ActionManagerCS::ReconArea(int udx) {
    auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= int(units.size()) || !units[udx].canRecon) co_return;
    // Both early exits come before the pending flag is set, so a recon with nowhere to look costs
    // nothing and holds up no command.
    const int hex = GetBestReconHex(udx);
    if (hex < 0) co_return;
    // Only the player recons; its view ends in a pulse of its own, so commands wait for it.
    Game().plrPulsePending = true;

    Scene& s = Pf().Scn();
    UI().ToggleRecon(true);
    SwitchToRecon(s, true);
    UI().AddToReport(units[udx].Name + " Area Recon...", true);
    SceneObject* cam = s.Find("Recon Camera");
    if (cam) cam->SetWorldPosition(ViewOver(units[udx].Cell));
    co_await Pf().Time().Wait(kLookSeconds);

    // Looked up again because the scene may have changed during the wait.
    cam = s.Find("Recon Camera");
    if (cam && Pf().tween) Pf().tween->MoveTo(cam->Ref(), ViewOver(hex), kGlideSeconds);
    SetHexSightedStatus(UI(), hex, true);
    UI().AddToReport(ReconFinding(hex), true);
    co_await Pf().Time().Wait(kViewSeconds);

    CheckActionCost(udx, "RCN", true);
    SwitchToRecon(s, false);
    UI().ToggleRecon(false);
    SelectHotUnit(UI(), GameManagerCS::GameStats.HotUnit);
    Pf().Time().Start(Game().RunNextPulse(kNextPulseDelay));
}

}  // namespace tf
