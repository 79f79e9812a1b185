/*
 * Builds a fixed firing situation for tests: the constructor starts a battle, sets the command
 * points, picks three units, moves the two enemies and then refreshes sighting. The helpers press
 * hexes and read back the preview and the aim marker. Units and Map are static and shared with the
 * game, so a Lineup changes the same records the host works on.
 */
#pragma once
// A started battle on the player's pulse with one fresh team and two enemy teams placed in a line
// south of it, at one and two hexes, both seen.

#include <stdexcept>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::lineup {

using GM = GameManagerCS;

struct Lineup {
    Host host{HostOptions{8, ""}};
    int shooter = -1, nearer = -1, farther = -1;

    Lineup() {
        host.Start();
        host.Find("Btn_Start")->button->onClick();
        host.Advance(6);
        GM::GameStats.CurCmndPts[2] = 0;
        GM::GameStats.MaxCmndPts[1] = GM::GameStats.CurCmndPts[1] = 12;
        // Takes the first side 1 unit that has not acted, carries weapon 2 or 4 and still has
        // ammunition.
        for (int u = 0; u < int(GM::Units.size()) && shooter < 0; ++u) {
            const UnitType& t = GM::Units[u];
            if (t.Side == 1 && t.Status == 1 && !t.TrnAct && (t.Wpn == 2 || t.Wpn == 4) && t.Ammo > 0) shooter = u;
        }
        std::vector<int> enemies;
        for (int u = 0; u < int(GM::Units.size()) && enemies.size() < 2; ++u)
            if (GM::Units[u].Side == 2 && GM::Units[u].Status > 0 && GM::Units[u].Wpn > 1) enemies.push_back(u);
        // Throws because gtest's fatal assertions cannot be used in a constructor. The message
        // gives the shooter index and the number of enemies found.
        if (shooter < 0 || enemies.size() < 2) throw std::runtime_error("no lineup " + std::to_string(shooter) + " " + std::to_string(enemies.size()));
        const int cell = GM::Units[shooter].Cell;
        const int one = MapFunctions::GetStep(3, cell), two = MapFunctions::GetStep(3, one);
        nearer = enemies[0];
        farther = enemies[1];
        Place(nearer, one);
        Place(farther, two);
        // Sighting comes last so that it works from the new positions.
        host.Actions().SetSighting(false, false);
    }
    // Keeps Units[u].Cell and Map[cell].Unit in agreement. Another unit on the target hex is first
    // sent to -1, off the map, but stays in Units so indices hold. The old hex is cleared before
    // the new one is set, so placing a unit where it already stands still leaves it recorded
    // there.
    void Place(int u, int cell) {
        if (cell >= 0 && GM::Map[cell].Unit >= 0 && GM::Map[cell].Unit != u) Place(GM::Map[cell].Unit, -1);
        if (GM::Units[u].Cell >= 0) GM::Map[GM::Units[u].Cell].Unit = -1;
        GM::Units[u].Cell = cell;
        if (cell < 0) return;
        GM::Map[cell].Unit = u;
        GM::Map[cell].Type = Jungle;
        GM::Map[cell].IP = -1;
    }
    MapCell& Hex(int cell) { return *host.Game().Hexes[cell]->GetComponent<MapCell>(); }
    void Press(int cell) { Hex(cell).OnPointerPress(); }
    std::string Preview() {
        // One frame runs first so the text reflects the latest press.
        host.Frame(1.0f / 60);
        return host.Find("Txt_Preview")->text->text;
    }
    bool AimedAt(int cell) {
        const SceneObject* aim = host.Find("AimMarker");
        const Vec3 at = MapFunctions::GetHexPosVec(cell);
        return aim->activeSelf() && aim->WorldPosition().x == at.x && aim->WorldPosition().z == at.z;
    }
    bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

}  // namespace tf::lineup
