#pragma once
// Open clear ground for the opponent's tests: the exit trails in place, every hex already seen
// (so no recon is ever worth it unless a test hides a hex), no objective, full pools.

#include <string>
#include <vector>

#include "created_units.h"

namespace tf::opponent {

using created::CellAt;

struct Field : created::Ground {
    Field() {
        MapFunctions::InitMapExitPoints();
        for (MapType& m : GameManagerCS::Map) m.Visible = true;
        GameStatsClass& gs = Stats();
        gs.CurCmndPts = {0, 12, 12};
        gs.MaxCmndPts = {0, 12, 12};
        gs.CurFirePts = {0, 0, 0};
        gs.MrlBrkPt = {0, 50, 50};
        gs.VicObj = ObjectiveType{};
        gs.MissionType = 0;
        gs.Aggression = 0;
        gs.CapDist = 4;
        gs.Contact = 0;
        gs.ActHex = -1;
        gs.ArtyRange = 10;
        gs.AI_Sde = 2;
    }

    // A rifleman made by the game's creator with the given weapon row; no grenades or mines
    // unless a test hands them out.
    int Soldier(int side, int cell, int wpn = -1) {
        const int udx = Add(side, cell);
        UnitType& u = Unit(udx);
        if (wpn >= 0) {
            u.Wpn = wpn;
            u.MVP = u.MVC = GameManagerCS::Weapons[wpn].Mve;
        }
        u.Grenades = 0;
        u.Mine = 0;
        return udx;
    }

    // Every hex barricaded except the ones listed: a search can only walk the open ones.
    void OpenOnly(const std::vector<int>& cells) {
        for (MapType& m : GameManagerCS::Map) m.IP = 3;
        for (int c : cells) Hex(c).IP = -1;
    }

    // Some hex still carries a mark of the movement search.
    static bool AnyMoveMarks() {
        for (const MapType& m : GameManagerCS::Map)
            if (m.visited != -1 || m.visitedFrom != -1 || m.costFrom != -1 || m.canMoveTo) return true;
        return false;
    }
};

}  // namespace tf::opponent
