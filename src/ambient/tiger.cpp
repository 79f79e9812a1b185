/*
 * Sends the tiger across the map by a tween whose callback hides it on arrival; Start must run
 * before Activate(true), as it stores the position each walk sets out from.
 */
#include "ambient/tiger.h"

#include "map/map_functions.h"

namespace tf {

namespace {
constexpr int kGoalHex = 257;  // row 8 on the west edge
constexpr float kWalkSeconds = 50;
}  // namespace

void TigerCntrl::Start() {
    anim = owner->animator.get();
    StartPos = owner->WorldPosition();
}

void TigerCntrl::Update(float dt) {
    // Activate sets only this component's state, so the animator is brought into line here.
    if (state == "walk" && anim && anim->state != "walk") anim->state = "walk";
}

void TigerCntrl::Activate(bool status) {
    if (!status) {
        owner->SetActive(false);
        return;
    }
    // A finished walk leaves the tiger at the goal, so it is put back before being shown.
    owner->SetWorldPosition(StartPos);
    owner->SetActive(true);
    state = "walk";
    if (pf_.tween)
        pf_.tween->MoveTo(owner->Ref(), MapFunctions::GetHexPosVec(kGoalHex), kWalkSeconds,
                          [this] { MovementComplete(); });
}

void TigerCntrl::MovementComplete() {
    state = "idle";
    owner->SetActive(false);
}

TigerCntrl* TigerCntrl::On(const SceneRef& tiger) { return tiger ? tiger->GetComponent<TigerCntrl>() : nullptr; }

}  // namespace tf
