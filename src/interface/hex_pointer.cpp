#include "interface/hex_pointer.h"

#include <cmath>

#include "core/game_manager.h"
#include "interface/hex_card.h"
#include "interface/map_cell.h"
#include "platform/projection.h"
#include "interface/map_picking.h"
#include "platform/ui/viewing_camera.h"

namespace tf::ui {

namespace {

// How far, in CSS pixels, a finger's second tap may land from its first and still be "again", and
// how far a mouse may travel between its button's going down and up and still click.
constexpr float kPressSlop = 12;

bool FingerOn(const Input& in) {
    for (const Touch& t : in.touches)
        if (t.phase != Touch::Ended && t.phase != Touch::Cancelled) return true;
    return false;
}

// Null for -1 as well, so "no hex" needs no case of its own in Update.
MapCell* CellComponent(GameManagerCS& gm, int cell) {
    if (cell < 0 || cell >= int(gm.Hexes.size())) return nullptr;
    SceneObject* hex = gm.Hexes[cell].get();
    return hex && hex->ActiveInHierarchy() ? hex->GetComponent<MapCell>() : nullptr;
}

}  // namespace

int CellUnderPointer(Scene& scene, float px, float py, int fbW, int fbH) {
    SceneObject* cam = ViewingCamera(scene);
    if (!cam || !cam->camera || fbW <= 0 || fbH <= 0) return -1;
    const Ray ray = PixelRay(CameraViewOf(*cam, fbW, fbH), px, py, fbW, fbH);
    // A counter stands in front of the ground behind it.
    if (const int counter = CounterCellOnRay(ray); counter >= 0) return counter;
    Vec3 hit;
    if (!GroundHit(ray, hit)) return -1;
    return CellAtGround(hit.x, hit.z);
}

std::vector<int> CountersUnderPointer(Scene& scene, float px, float py, int fbW, int fbH) {
    SceneObject* cam = ViewingCamera(scene);
    if (!cam || !cam->camera || fbW <= 0 || fbH <= 0) return {};
    return CounterCellsOnRay(PixelRay(CameraViewOf(*cam, fbW, fbH), px, py, fbW, fbH));
}

bool HexPointer::CardUp(Scene& scene) {
    if (!card_)
        if (SceneObject* o = scene.Find("HexCard")) card_ = o->Ref();
    const HexCard* card = card_ ? card_->GetComponent<HexCard>() : nullptr;
    return card && card->CardUp();
}

bool HexPointer::Clicked(Scene& scene, const Input& in) {
    const bool held = in.mouseDown[0] || FingerOn(in);
    if (!down_ && (held || in.mousePressed[0])) {
        down_ = true;
        x0_ = in.pointerX;
        y0_ = in.pointerY;
        mayPress_ = !in.pointerOverUI && !CardUp(scene);
    }
    // A finger's travel is the touch layer's to judge: it makes no tap of a slide.
    if (in.touches.empty() && std::hypot(in.pointerX - x0_, in.pointerY - y0_) > kPressSlop * in.pixelRatio)
        mayPress_ = false;
    const bool click = down_ && mayPress_ && in.mouseReleased[0];
    if (in.mouseReleased[0] || (!held && !in.mousePressed[0])) down_ = false;
    return click;
}

void HexPointer::Update(GameManagerCS& gm, Scene& scene, const Input& in) {
    const bool click = Clicked(scene, in);
    int now = in.pointerOverUI ? -1 : CellUnderPointer(scene, in.pointerX, in.pointerY, in.screenW, in.screenH);
    if (now >= 0) {
        const std::vector<int> stack = CountersUnderPointer(scene, in.pointerX, in.pointerY, in.screenW, in.screenH);
        const float slop = kPressSlop * in.pixelRatio;
        const int counter = click ? cycle_.Press(stack, in.pointerX, in.pointerY, slop)
                                               : cycle_.Held(stack, in.pointerX, in.pointerY, slop);
        if (counter >= 0) now = counter;
    }
    if (now != current_) {
        if (MapCell* old = CellComponent(gm, current_)) old->OnPointerLeave();
        current_ = now;
        if (MapCell* entered = CellComponent(gm, current_)) entered->OnPointerEnter();
    }
    MapCell* over = CellComponent(gm, current_);
    if (!over) return;
    over->OnPointerOver();
    // The handlers above may have changed the scene; look the hex up again.
    if (click)
        if (MapCell* pressed = CellComponent(gm, current_)) pressed->OnPointerPress();
}

}  // namespace tf::ui
