#include "interface/preview_panel.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "interface/command_reasons.h"
#include "interface/preview_place.h"
#include "rules/command_gate.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "platform/ui/viewing_camera.h"

namespace tf {

namespace {

constexpr int kGrenade = kGateGrenade, kFireSupport = kGateFireSupport;
// Between the panel beside a counter and the counter or the screen's edge, in reference pixels.
constexpr float kGap = 16;

bool PlayersTurn() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    return gs.Status == kStatusActive && gs.HotSide == 1 && gs.HotUnit >= 0 &&
           gs.HotUnit < int(GameManagerCS::Units.size());
}

// Parts are parted by a blank line; an empty part adds nothing, not even the gap.
void Append(std::string& out, const std::string& part) {
    if (!part.empty()) out += (out.empty() ? "" : "\n\n") + part;
}

}  // namespace

std::string PreviewPanel::Lines() const {
    if (!PlayersTurn()) return "";
    const GameStatsClass& gs = GameManagerCS::GameStats;
    const int u = gs.HotUnit;
    std::string out;
    if (HexAt(gs.ActHex)) Append(out, MoveHint(u, gs.ActHex));
    const int pressed = ui_.PressedHex;
    // A press on a seen enemy is about firing at it: the odds below, or why the unit cannot fire.
    if (HexAt(pressed) && HoldsSeenEnemy(pressed)) {
        if (const std::string why = WhyNotFireAt(u, pressed); !why.empty())
            Append(out, "Cannot fire at " + MapFunctions::GetHexRowColStr(pressed) + ": " + why + ".");
    } else if (HexAt(pressed) && pressed != gs.ActHex) {
        if (const std::string why = WhyNotThere(u, pressed); !why.empty())
            Append(out, "Cannot move to " + MapFunctions::GetHexRowColStr(pressed) + ": " + why + ".");
    }
    for (const AttackPreview& p : {PreviewAttack(u), PreviewGrenade(u), PreviewFireSupport(u)}) Append(out, PreviewText(p));
    if (aiming_ == kGrenade) Append(out, "Grenade: press a hex within 2 hexes to aim it.");
    if (aiming_ == kFireSupport) Append(out, "Fire Support: press the hex to call it on.");
    return out;
}

int PreviewPanel::AimedHex(int& unit) const {
    unit = -1;
    if (!PlayersTurn()) return -1;
    const int u = GameManagerCS::GameStats.HotUnit;
    for (const AttackPreview& p : {PreviewAttack(u), PreviewGrenade(u), PreviewFireSupport(u)})
        if (p.target >= 0) {
            unit = p.target;
            return p.hex;
        }
    return -1;
}

// G or F with no target hex yet asks for one; a hex marked, or another unit, ends the request.
void PreviewPanel::TakeAimingKeys() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    if (!PlayersTurn() || gs.HotUnit != unit_ || HexAt(gs.ActHex)) aiming_ = -1;
    unit_ = PlayersTurn() ? gs.HotUnit : -1;
    if (unit_ < 0 || !pf_.input) {
        ui_.PressedHex = -1;
        return;
    }
    for (const auto& [key, cmd] : {std::pair<int, int>{'G', kGrenade}, {'F', kFireSupport}})
        if (pf_.input->KeyPressed(key) && WhyClosed(unit_, cmd).rfind("needs a target hex", 0) == 0) aiming_ = cmd;
}

void PreviewPanel::ShowPath() {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    std::vector<int> path;
    if (PlayersTurn() && HexAt(gs.ActHex) && GameManagerCS::Map[gs.ActHex].canMoveTo) {
        const int from = GameManagerCS::Units[gs.HotUnit].Cell;
        for (int h = gs.ActHex; HexAt(h) && h != from && path.size() < steps.size();
             h = GameManagerCS::Map[h].visitedFrom)
            path.push_back(h);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) continue;
        if (i < path.size()) steps[i]->SetWorldPosition(MapFunctions::GetHexPosVec(path[i]));
        steps[i]->SetActive(i < path.size());
    }
}

std::vector<ui::Rect> PreviewPanel::ClearRects() {
    if (!found_)
        for (const std::string& name : clearOf)
            if (SceneObject* o = pf_.Scn().Find(name)) clear_.push_back(o->Ref());
    found_ = true;
    const Input& in = *pf_.input;
    std::vector<ui::Rect> out;
    for (const SceneRef& o : clear_)
        if (o && o->ActiveInHierarchy())
            out.push_back(ui::ScreenRect(*o, in.screenW, in.screenH, in.pixelRatio, in.interfaceSize));
    return out;
}

// Where a panel of w x h stands beside the unit's counter; none while the counter is out of view
// or under a panel.
std::optional<ui::Rect> PreviewPanel::Beside(int unit, float w, float h) {
    if (unit < 0 || unit >= int(GameManagerCS::Units.size())) return std::nullopt;
    const SceneObject* fig = GameManagerCS::Units[unit].UntObj.get();
    const SceneObject* cam = ui::ViewingCamera(pf_.Scn());
    if (!fig || !cam || !cam->camera) return std::nullopt;
    const Input& in = *pf_.input;
    const float W = float(in.screenW), H = float(in.screenH);
    const std::optional<ui::Rect> counter =
        ui::CounterOnScreen(CameraViewOf(*cam, in.screenW, in.screenH), fig->WorldPosition(), fig->scale, W, H);
    if (!counter) return std::nullopt;
    const std::vector<ui::Rect> clear = ClearRects();
    for (const ui::Rect& r : clear)
        if (r.Contains(counter->x + counter->w / 2, counter->y + counter->h / 2)) return std::nullopt;
    const float gap = kGap * ui::Scale(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
    return ui::PlaceBeside(*counter, w, h, clear, W, H, gap);
}

// Upright, across the map's strip at its foot or its head, whichever leaves in view the selected
// unit, the marks of its path and the unit struck.
void PreviewPanel::PlaceInStrip(int unit) {
    const SceneObject* cam = ui::ViewingCamera(pf_.Scn());
    if (!cam || !cam->camera) return;
    const Input& in = *pf_.input;
    const float W = float(in.screenW), H = float(in.screenH);
    std::vector<const SceneObject*> kept = {aim.get(), ui_.ActHex.get()};
    for (int u : {GameManagerCS::GameStats.HotUnit, unit})
        if (u >= 0 && u < int(GameManagerCS::Units.size())) kept.push_back(GameManagerCS::Units[u].UntObj.get());
    for (const SceneRef& step : steps) kept.push_back(step.get());
    const float scale = ui::Scale(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
    Layout& l = *panel->layout;
    // As tall as its lines, so it takes no more of the strip than it must.
    if (stripH_ <= 0) stripH_ = l.h;
    if (text && text->layout && text->text) {
        Layout& t = *text->layout;
        const float lineH = t.fontSize * 1.25f;
        t.h = std::min(stripH_ - 2 * t.y, lineH * float(ui::WrappedLines(text->text->text, t.w, t.fontSize)));
        l.h = t.h + 2 * t.y;
    }
    // Where the map has no room clear of them, it covers the unit panel's top lines for a while.
    const std::vector<ui::Rect> clear = ClearRects();
    std::optional<ui::Rect> over;
    for (const SceneRef& o : clear_)
        if (o && o->name == "UIPnl_Unit" && o->ActiveInHierarchy())
            over = ui::ScreenRect(*o, in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
    const ui::Rect r = ui::PlaceInStrip(l.w * scale, l.h * scale, clear,
                                        ui::OnScreen(CameraViewOf(*cam, in.screenW, in.screenH), kept, W, H), W, H,
                                        kGap * scale, over);
    if (text && text->layout) text->layout->h = std::min(text->layout->h, r.h / scale - 2 * text->layout->y);
    const bool onPanel = over && r.y >= over->y - 0.5f;
    panel->image->picture = onPanel ? "panel_solid" : "panel";
    l = Layout{r.x / scale, r.y / scale, l.w, r.h / scale, 0, l.fontSize};
}

// Beside the counter struck on a wide screen, else in its own place, as the screen's layout has it;
// upright, where the map's strip leaves the action in view.
void PreviewPanel::Place(int unit) {
    if (!panel || !panel->layout || !panel->image || !pf_.input) return;
    const Input& in = *pf_.input;
    const ui::ScreenClass shape = ui::ClassOf(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
    const bool wide = shape == ui::ScreenClass::Wide;
    if (shape == ui::ScreenClass::Narrow && panel->activeSelf())
        PlaceInStrip(unit);
    else if (panel->image->picture != "panel")
        panel->image->picture = "panel";
    std::optional<ui::Rect> at;
    if (wide) {
        const float scale = ui::Scale(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
        if (panel->activeSelf()) at = Beside(unit, home.w * scale, home.h * scale);
        *panel->layout = at ? Layout{at->x / scale, at->y / scale, home.w, home.h, 0, home.fontSize} : home;
    }
    // Beside a counter it lies over the map around it, and it only informs: a press there is the map's.
    panel->image->catchesPointer = !at;
}

// What the panel's place beside a counter follows: the battle, the camera, the counter and the screen.
PreviewPanel::PlaceKey PreviewPanel::PlacedBy(int unit) {
    // A hidden panel stands in its own place wherever the camera is.
    const bool shown = panel && panel->activeSelf();
    const SceneObject* cam = shown ? ui::ViewingCamera(pf_.Scn()) : nullptr;
    const SceneObject* fig =
        shown && unit >= 0 && unit < int(GameManagerCS::Units.size()) ? GameManagerCS::Units[unit].UntObj.get() : nullptr;
    const Vec3 c = cam ? cam->WorldPosition() : Vec3{}, r = cam ? cam->rotation : Vec3{};
    const Vec3 f = fig ? fig->WorldPosition() : Vec3{}, fs = fig ? fig->scale : Vec3{};
    const Input* in = pf_.input;
    return {float(seen_ & 0xffffff), float(seen_ >> 24), float(unit), c.x, c.y, c.z, r.x, r.y, r.z,
            cam && cam->camera ? cam->camera->fov : 0, f.x, f.y, f.z, fs.x, fs.y, fs.z,
            in ? float(in->screenW) : 0, in ? float(in->screenH) : 0, in ? in->pixelRatio : 0,
            in ? in->interfaceSize : 0, shown ? 1.0f : 0.0f};
}

// The lines, the path and the marker change only with the battle and what the player asks; the
// place beside a counter also with the camera and the counter's glide.
void PreviewPanel::Update(float) {
    if (const uint64_t changes = pf_.Time().Changes(); changes != seen_) {
        seen_ = changes;
        TakeAimingKeys();
        const std::string lines = Lines();
        if (text && text->text) text->text->text = lines;
        if (panel) panel->SetActive(!lines.empty());
        ShowPath();
        const int hex = AimedHex(aimedUnit_);
        if (aim) {
            if (hex >= 0) aim->SetWorldPosition(MapFunctions::GetHexPosVec(hex));
            aim->SetActive(hex >= 0);
        }
    }
    if (const PlaceKey key = PlacedBy(aimedUnit_); key != placedBy_) {
        placedBy_ = key;
        Place(aimedUnit_);
    }
}

}  // namespace tf
