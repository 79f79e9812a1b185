#include "platform/session/state_summary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/host.h"
#include "interface/map_picking.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "platform/store_files.h"

namespace tf::desktop {

namespace {

using nlohmann::json;

// [x, y] on the window, or null off the view or under a panel, where a press would not reach the map.
json Where(const WindowView& view, Vec3 p) {
    float x = 0, y = 0;
    if (!view.project || !view.project(p, x, y)) return nullptr;
    if (view.widgets && view.toWindow > 0)
        for (const ui::Widget& w : *view.widgets)
            if (ui::CatchesPointer(*w.obj) && w.rect.Contains(x / view.toWindow, y / view.toWindow)) return nullptr;
    return json::array({int(x), int(y)});
}

// A hex's centre, or null where a press there would go elsewhere: to the interface, or to a
// counter standing in front of it.
json HexWhere(const WindowView& view, int cell) {
    json at = Where(view, MapFunctions::GetHexPosVec(cell));
    if (at.is_array() && view.cellAt && view.cellAt(at[0].get<float>(), at[1].get<float>()) != cell) return nullptr;
    return at;
}

// Where the map camera stands and how wide it sees, so a session can tell a pan or a zoom took.
json Camera(Host& host) {
    const SceneObject* cam = host.Find("Main Camera");
    if (!cam || !cam->camera) return nullptr;
    const Vec3 p = cam->WorldPosition();
    return {{"x", p.x}, {"y", p.y}, {"z", p.z}, {"fov", cam->camera->fov}};
}

json Controls(const WindowView& view) {
    json out = json::object();
    if (!view.widgets) return out;
    for (const ui::Widget& w : *view.widgets) {
        const SceneObject& o = *w.obj;
        if (!ui::IsControl(o)) continue;
        const bool on = o.button ? o.button->interactable
                        : o.dropdown ? o.dropdown->interactable
                                     : o.slider->interactable;
        // The whole pixels inside the control, so a press at any of them lands on it.
        const float k = view.toWindow;
        const int x0 = int(std::ceil(w.rect.x * k)), y0 = int(std::ceil(w.rect.y * k));
        const int x1 = int(std::floor((w.rect.x + w.rect.w) * k)), y1 = int(std::floor((w.rect.y + w.rect.h) * k));
        out[o.name] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), on};
    }
    return out;
}

// The shown panels (pictures and panels that catch the pointer), each [x, y, w, h] in window
// coordinates, so a session can tell how much of the window the map keeps.
json Panels(const WindowView& view) {
    json out = json::object();
    if (!view.widgets) return out;
    const float k = view.toWindow;
    for (const ui::Widget& w : *view.widgets)
        if (w.obj->image && ui::CatchesPointer(*w.obj) && !ui::IsControl(*w.obj))
            out[w.obj->name] = {int(std::lround(w.rect.x * k)), int(std::lround(w.rect.y * k)), int(std::lround(w.rect.w * k)),
                                int(std::lround(w.rect.h * k))};
    return out;
}

// The open drop-down's list: its name, how many options and which is lit, and the shown rows
// [index, x, y, w, h] in window coordinates; null while none is open.
json OpenList(const WindowView& view) {
    const SceneObject* open = view.layer ? view.layer->OpenDropdown() : nullptr;
    if (!open) return nullptr;
    const ui::OpenList& list = view.layer->List();
    json rows = json::array();
    const float k = view.toWindow;
    for (int i = list.First(); i < list.First() + list.Shown(); ++i) {
        const ui::Rect r = list.Row(i);
        rows.push_back({i, int(std::lround(r.x * k)), int(std::lround(r.y * k)), int(r.w * k), int(r.h * k)});
    }
    return {{"name", open->name}, {"count", list.Count()}, {"lit", list.Lit()}, {"rows", rows}};
}

// A text element's text while it is on screen, else empty.
std::string ShownText(Host& host, const char* name) {
    const SceneObject* o = host.Find(name);
    return o && o->text && o->ActiveInHierarchy() ? o->text->text : std::string();
}

json SaveRows(Host& host) {
    json rows = json::array();
    for (int r = 1; r <= 6; ++r) rows.push_back(ShownText(host, ("Txt_SaveRow" + std::to_string(r)).c_str()));
    return rows;
}

// The hex a marker stands on while it shows, else -1.
int MarkedCell(const SceneObject* marker) {
    if (!marker || !marker->ActiveInHierarchy()) return -1;
    const Vec3 p = marker->WorldPosition();
    return ui::CellAtGround(p.x, p.z);
}

}  // namespace

std::string StateSummary(Host& host, const WindowView& view) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    json units = json::array();
    for (const UnitType& u : GameManagerCS::Units) {
        const SceneObject* fig = u.UntObj.get();
        units.push_back({{"Side", u.Side},
                         {"Cell", u.Cell},
                         {"Status", u.Status},
                         {"at", fig ? Where(view, fig->WorldPosition()) : json(nullptr)}});
    }
    json moves = json::array();
    for (int c = 0; c < int(GameManagerCS::Map.size()); ++c)
        if (GameManagerCS::Map[c].canMoveTo) moves.push_back({{"Cell", c}, {"at", HexWhere(view, c)}});
    const std::vector<std::string>& report = host.Report();
    const SceneObject* info = host.Find("Txt_MapInfo");
    const SceneObject* shown = host.Find("Txt_Report");
    json j = {
        {"Status", gs.Status},
        {"MissionType", gs.MissionType},
        {"CurTurn", gs.CurTurn},
        {"MaxTurn", gs.MaxTurn},
        {"HotUnit", gs.HotUnit},
        {"HotHex", gs.HotHex},
        {"ActHex", gs.ActHex},
        {"CurCmndPts", gs.CurCmndPts},
        {"VictoryPts", gs.VictoryPts},
        {"pulses", host.Game().pulseCount},
        // Whose pulse it is, and whether the player's last command is still being played out.
        {"HotSide", gs.HotSide},
        {"pulsePending", host.Game().plrPulsePending},
        // Routines still waiting on the game clock: a round in flight, an effect, a fade. A command's
        // round may land after the next pulse has begun.
        {"playing", host.GetClock().PendingRoutines()},
        {"units", units},
        {"moveTo", moves},
        {"controls", Controls(view)},
        {"panels", Panels(view)},
        {"camera", Camera(host)},
        {"hovered", view.hovered ? view.hovered->name : std::string()},
        {"hexInfo", info && info->text ? info->text->text : std::string()},
        {"lastReport", report.empty() ? std::string() : report.back()},
        {"reportLine", shown && shown->text ? shown->text->text : std::string()},
        {"seed", host.Seed()},
        // What the player is told beside the map: the preview, the long-press card and the log.
        {"preview", ShownText(host, "Txt_Preview")},
        {"card", ShownText(host, "Txt_Card")},
        {"log", ShownText(host, "Txt_Log")},
        // The Saves screen's line on the last command, and its rows.
        {"saves", ShownText(host, "Txt_SavesStatus")},
        {"saveRows", SaveRows(host)},
        {"tip", view.tip ? *view.tip : std::string()},
        {"list", OpenList(view)},
        // The hex the preview says a shot would strike, and the one the last shot was aimed at.
        {"aimHex", MarkedCell(host.Find("AimMarker"))},
        {"trgHex", MarkedCell(host.UI().TrgHex.get())},
    };
    if (view.draws.calls >= 0)
        j["draws"] = {{"calls", view.draws.calls}, {"triangles", view.draws.triangles}, {"binds", view.draws.textureBinds},
                      {"frames", view.draws.frames}};
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Not durable: a reader wants the latest whole line, and a power cut loses nothing of the player's.
bool WriteStateFile(const std::string& path, Host& host, const WindowView& view) {
    return store_files::ReplaceFile(path, StateSummary(host, view) + "\n", 0644, false);
}

}  // namespace tf::desktop
