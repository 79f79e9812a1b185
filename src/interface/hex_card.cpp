#include "interface/hex_card.h"

#include <algorithm>

#include "core/game_manager.h"
#include "interface/hex_pointer.h"
#include "interface/preview_place.h"
#include "map/map_functions.h"
#include "platform/ui/viewing_camera.h"
#include "interface/map_cell.h"
#include "interface/unit_lines.h"

namespace tf {

namespace {

bool InBattle() {
    const std::string& s = GameManagerCS::GameStats.Status;
    return s == "ACTIVE" || s == "AI";
}

bool OnMap(int c) { return c >= 0 && c < int(GameManagerCS::Map.size()); }

// The unit whose counter stands on the hex for the player to see, or -1: the player's own, and
// an enemy in sight.
int ShownUnit(int cell) {
    if (!OnMap(cell)) return -1;
    const int u = GameManagerCS::Map[cell].Unit;
    if (u < 0 || u >= int(GameManagerCS::Units.size())) return -1;
    const UnitType& t = GameManagerCS::Units[u];
    return t.Status > 0 && (t.Side == 1 || t.Sighted) ? u : -1;
}

// Which plate the unit's base shows, as its display draws it: 0 green, 1 grey, 2 amber.
int PlateOf(const UnitType& u) { return (u.Side != 1 || u.TrnAct) ? 1 : (u.InCmnd ? 0 : 2); }

bool FingerWentDown(const Input& in) {
    for (const Touch& t : in.touches)
        if (t.phase == Touch::Began) return true;
    return in.mousePressed[0] || in.mousePressed[1] || in.mousePressed[2];
}

}  // namespace

std::string HexCard::LegendText(int cell) {
    const int u = ShownUnit(cell);
    if (u < 0) return "";
    static const char* const kRows[] = {
        "Green base: in command, can still act this turn",
        "Grey base, dark and dotted: has acted this turn, or an enemy",
        "Amber striped base: out of command (each command costs a point more), can still act",
    };
    const int plate = PlateOf(GameManagerCS::Units[u]);
    std::string out = "Base plates:";
    for (int row : {0, 2, 1}) out += std::string("\n") + (row == plate ? "> " : "   ") + kRows[row];
    return out;
}

std::string HexCard::CardText(int cell) {
    if (!OnMap(cell)) return "";
    std::string out = MapCell::HexInfoLine(cell) + "\n" + MapCell::IPInfoLine(cell);
    const int u = ShownUnit(cell);
    if (u < 0) return out;
    for (const PanelLine& l : UnitLinesOf(u).lines)
        if (!l.text.empty()) out += "\n" + l.text;
    return out + "\n\n" + LegendText(cell);
}

int HexCard::CellUnder() const {
    const Input& in = *pf_.input;
    if (in.pointerOverUI || !in.PointerOnScreen()) return -1;
    return ui::CellUnderPointer(pf_.Scn(), in.pointerX, in.pointerY, in.screenW, in.screenH);
}

void HexCard::FindOnce() {
    if (found_) return;
    found_ = true;
    for (const std::string& name : clearOf)
        if (SceneObject* o = pf_.Scn().Find(name)) clear_.push_back(o->Ref());
    for (const std::string& name : marks)
        if (SceneObject* o = pf_.Scn().Find(name)) {
            marks_.push_back(o->Ref());
            for (const SceneRef& c : o->Children()) marks_.push_back(c);
        }
}

void HexCard::PlaceInStrip(int cell) {
    const Input& in = *pf_.input;
    const SceneObject* cam = ui::ViewingCamera(pf_.Scn());
    if (!panel || !panel->layout || !cam || !cam->camera) return;
    if (ui::ClassOf(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize) != ui::ScreenClass::Narrow) return;
    FindOnce();
    const float W = float(in.screenW), H = float(in.screenH);
    const float scale = ui::Scale(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize);
    std::vector<ui::Rect> clear;
    for (const SceneRef& o : clear_)
        if (o && o->ActiveInHierarchy()) clear.push_back(ui::ScreenRect(*o, in.screenW, in.screenH, in.pixelRatio, in.interfaceSize));
    std::vector<const SceneObject*> kept;
    for (const SceneRef& m : marks_) kept.push_back(m.get());
    const int hot = GameManagerCS::GameStats.HotUnit;
    if (hot >= 0 && hot < int(GameManagerCS::Units.size())) kept.push_back(GameManagerCS::Units[hot].UntObj.get());
    const CameraView view = CameraViewOf(*cam, in.screenW, in.screenH);
    std::vector<ui::Rect> keep = ui::OnScreen(view, kept, W, H);
    if (const auto hex = ui::CounterOnScreen(view, MapFunctions::GetHexPosVec(cell), {1, 1, 1}, W, H)) keep.push_back(*hex);
    Layout& l = *panel->layout;
    const ui::Rect r = ui::PlaceInStrip(l.w * scale, l.h * scale, clear, keep, W, H, 12 * scale);
    l = Layout{r.x / scale, r.y / scale, l.w, l.h, 0, l.fontSize};
}

// As tall as its lines: the legend's few keep clear of the unit panel on a small screen.
void HexCard::FitToText() {
    if (!panel || !panel->layout || !text || !text->layout || !text->text || !pf_.input) return;
    const Input& in = *pf_.input;
    const int shape = int(ui::ClassOf(in.screenW, in.screenH, in.pixelRatio, in.interfaceSize));
    Layout &l = *panel->layout, &t = *text->layout;
    if (shape != fitFor_) {
        fitFor_ = shape;
        fullH_ = l.h;
        fullTextH_ = t.h;
    }
    t.h = std::min(fullTextH_, t.fontSize * 1.25f * float(ui::WrappedLines(text->text->text, t.w, t.fontSize)));
    l.h = std::min(fullH_, t.h + 2 * t.y);
}

void HexCard::Show(int cell, const std::string& lines, bool card) {
    cell_ = cell;
    card_ = card;
    if (text && text->text) text->text->text = lines;
    FitToText();
    if (card) PlaceInStrip(cell);
    if (panel) panel->SetActive(true);
}

void HexCard::Hide() {
    cell_ = -1;
    if (panel) panel->SetActive(false);
}

// The legend follows a resting mouse: it comes after a rest on a counter and goes when the
// pointer moves to another hex, the hex beneath the legend too. A press puts it away until then.
// The pointer on a panel keeps what shows.
void HexCard::FollowMouse(float dt) {
    if (pf_.input->pointerOverUI && cell_ >= 0) return;
    const int under = CellUnder();
    if (under != restCell_) {
        restCell_ = under;
        rested_ = 0;
        spent_ = false;
        if (cell_ >= 0) Hide();
    }
    if (under < 0) return;  // no hex to rest on: nothing to count
    const float speed = pf_.Time().Speed();
    // A slow frame counts at most a twentieth of a second, so a pointer passing over on a slow
    // device does not raise the legend.
    rested_ += std::min(0.05f, speed > 0 ? dt / speed : dt);
    if (cell_ < 0 && !spent_ && rested_ >= kRestSeconds)
        if (const std::string legend = LegendText(under); !legend.empty()) Show(under, legend, false);
}

void HexCard::Update(float dt) {
    const Input* in = pf_.input;
    if (!in || !InBattle()) {
        if (cell_ >= 0) Hide();
        return;
    }
    if (FingerWentDown(*in)) {
        spent_ = true;
        if (cell_ >= 0) Hide();
    }
    if (in->longPress) {
        if (const int cell = CellUnder(); OnMap(cell)) Show(cell, CardText(cell), true);
        return;
    }
    if (!in->fingerPointer && in->touches.empty()) FollowMouse(dt);
}

}  // namespace tf
