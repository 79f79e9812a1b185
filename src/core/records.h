#pragma once
// The battle state records. Plain data; their constructors apply the defaults and nothing else.

#include <array>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace tf {

using SideArray = std::array<int, 3>;  // indexed by side; slot 0 stays 0

struct ObjectiveType {
    int Hex = -1;
    int Typ = -1;
    int Cap = -1;
    int Val = -1;
    int AdvHexDx = -1;
    std::string Name;
    SceneRef GmeObj;
};

// What each unit did in a battle and how lucky each side's aimed fire was, for the after-action
// report: counted as the attacks resolve, never read by the rules.
struct UnitTally {
    int shots = 0, hits = 0, kills = 0, grenades = 0, pinned = 0, panicked = 0;
};
struct BattleTally {
    std::vector<UnitTally> units;           // by unit index
    std::array<double, 3> expectedKills{};  // per firing side: the sum of each aimed shot's odds to eliminate
    SideArray actualKills{};                // per firing side: aimed shots that eliminated
};

struct GameStatsClass {
    bool DEV_ShowUnits = false;
    bool DEV_ShowObjects = false;
    bool DEV_Info = false;
    bool DEV_QuickRout = false;
    std::string DEV_BldTyp = "MOBILE";
    int Quality = 1;
    std::string Status;  // empty until start-up sets it
    int MissionType = 0;
    ObjectiveType VicObj;
    int JungleDensity = 1;
    SideArray TroopLev{};
    SideArray FireSupport{};
    SideArray Morale{};
    SideArray CmndDist{};
    int SightingRange = 10;
    int ArtyRange = 10;
    int ReconRange = 8;
    int Aggression = 0;
    int CapDist = 4;
    float RptDelay = 0;
    int HotSide = 1;
    int HotHex = -1;
    int ActHex = -1;
    int HotUnit = -1;
    int CurTurn = 1;
    int MaxTurn = -1;
    int LstPlrUnt = -1;
    int Contact = 0;
    int Plr_Sde = 1;
    int AI_Sde = 2;
    SideArray VictoryPts{};
    SideArray MaxCmndPts{};
    SideArray CurCmndPts{};
    SideArray CurFirePts{};
    SideArray MrlBrkPt{};
    std::vector<std::string> RptTxt;
    std::vector<std::string> RptQue;
    std::vector<std::string> LdrNames;
    std::vector<std::string> UntNames;
    std::vector<int> AIUntLst;
    std::vector<int> ASUntLst;
    bool MveSndOn = false;
    bool AssistOn = false;
    BattleTally Tally;
    // Who the battle is, across its saves and loads; counted in the career by it, never checked.
    std::string BattleId;
};

struct UnitType {
    int Side = 0;
    int ID = 0;
    int Wpn = 0;
    std::string WpnName;
    int Status = 0;  // 1 Ready, 2 Panicked, 3 Pinned, 0 eliminated, -1 exfiltrated, -2 left without points
    int Class = 0;   // 0 green, 1 veteran, 2 elite
    std::string Name;
    int Cell = 0;
    int MVP = 0;
    int MVC = 0;
    int EntPts = 0;
    int Points = 0;
    bool TrnAct = false;
    bool IsKnown = false;
    bool Sighted = false;
    bool IsHQ = false;
    bool HasRadio = false;
    bool InCmnd = false;
    int Ammo = 0;
    int AmmoMax = 0;
    int Grenades = 0;
    int Mine = 0;
    SceneRef UntObj;
    int AIMde = 0;
    bool canRally = false;
    bool canReLoad = false;
    bool canEntrench = false;
    bool canMove = false;
    bool canCallFS = false;
    bool canGrenade = false;
    bool canMine = false;
    bool canRecon = false;
    bool canCaptureObj = false;
    int canExfil = 0;  // the edge code (1 south, 2 north) of the trail the unit may leave by
    int curTrg = 0;
    std::vector<int> canAtk;
};

// Base terrain types of the authored map.
enum TerType { Clear = 0, Jungle = 1, Path = 2, Stream = 3, Grasses = 4 };

struct MapType {
    int Type = 0;
    int Jungle = 0;
    int Elev = 0;
    bool Visible = false;
    int Unit = 0;  // -1 none; 0 here only until set-up, which must not be read as a unit
    int IP = 0;    // -1 none; 1/2 entrenched, 3/4 barricade, 5/6 rubble
    int BoobyTrap = 0;
    int visited = -1;
    int visitedFrom = -1;
    int costFrom = -1;
    bool canMoveTo = false;
    SideArray ZOC{};
    SceneRef HexIP;
    SceneRef HexMine;
    std::vector<SceneRef> Effects;
};

struct WeaponsClass {
    std::string Name;
    int Rng = 0;
    int Atk = 0;
    int Mve = 0;
};

}  // namespace tf
