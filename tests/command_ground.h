#pragma once
// Open ground laid out by hand with the player's pulse under way, and the hands of a player: the
// pointer on a hex, a press, a click on a widget that only answers while it is interactable.

#include <algorithm>
#include <string>

#include "hand_built_battle.h"
#include "tanglefire.h"

namespace tf::handbuilt {

struct CommandGround : HandBuiltBattle {
    CommandGround() {
        auto& gs = GameManagerCS::GameStats;
        gs.Status = "ACTIVE";
        gs.HotSide = 1;
        gs.HotUnit = gs.LstPlrUnt = gs.HotHex = gs.ActHex = -1;
        gs.MaxTurn = 30;
        gs.MaxCmndPts = {0, 6, 6};
        gs.CurCmndPts = {0, 6, 6};
        // The battle's screen: the start screen gone, the panels up.
        host.UI().GameStart->SetActive(false);
        host.UI().SetUIPnlStatus(true);
        // Every hex has been seen, so there is nothing left to recon and no draw for it.
        for (MapType& m : GameManagerCS::Map) m.Visible = true;
        // End Turn ends the turn at once here; its question is tested on its own.
        host.IO().askEndTurn = false;
    }

    // A ready, in-command green team with a full load.
    int Team(int side, int cell, int wpn = kM16) {
        const int u = Place({.side = side, .cell = cell, .wpn = wpn, .cls = 0, .ammo = 5});
        UnitType& t = GameManagerCS::Units[u];
        t.MVP = t.MVC = 5;
        t.AmmoMax = 5;
        t.InCmnd = true;
        t.IsKnown = t.Sighted = side == 1;
        return u;
    }

    MapCell& Hex(int cell) { return *host.Game().Hexes[cell]->GetComponent<MapCell>(); }
    void Press(int cell) { Hex(cell).OnPointerPress(); }
    void Hover(int cell) {
        Hex(cell).OnPointerEnter();
        Hex(cell).OnPointerOver();
    }

    Button& Btn(int i) { return *host.UI().CmdButtons[i]->button; }
    // A button that is not interactable does not answer a click.
    bool Click(int i) {
        if (!Btn(i).interactable) return false;
        Btn(i).onClick();
        return true;
    }
    bool Click(const std::string& name) {
        Button& b = *host.Find(name)->button;
        if (!b.interactable) return false;
        b.onClick();
        return true;
    }

    std::string Text(const char* name) { return host.Find(name)->text->text; }
    void Frame() { host.Frame(host.GetClock().FrameSeconds()); }
    bool Reported(const std::string& line) {
        const auto& r = host.Report();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
};

// Button indices of the command row.
enum Cmd { Attack = 0, Rally, Grenade, Reload, Entrench, Capture, Mine, Recon, FireSupport, Exfil, EndTurn };

}  // namespace tf::handbuilt
