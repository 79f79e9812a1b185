#pragma once
// Hex geometry, terrain, movement cost and line of sight: stateless functions over the battle
// state. Cells are row * 32 + column; odd columns sit half a hex south of their neighbours.

#include <string>
#include <vector>

#include "platform/vec.h"

namespace tf {

class MapFunctions {
public:
    // Geometry.
    static void GetRowCol(int cell, int& row, int& col);
    static void GetAdjHexes(int cell, std::vector<int>& out);
    static bool IsAdjacent(int src, int dst);
    static int GetStep(int stp, int mhx);
    static int LineDist(int sHx, int tHx, std::vector<int>& path);
    static int HexDist(int sHx, int dHx);
    static int UnitDist(int sUnt, int dUnt);
    static void GetCellsWithinRange(int hex, int rng, const std::string& typ, std::vector<int>& out);
    static int GetRandomHexAtRange(int trgHx, int atRng, char mde, bool empty);
    static std::string GetHexRowColStr(int cell);
    static Vec3 GetHexPosVec(int cell);
    static void InitMapExitPoints();
    static int GetHexForLeader(int side, int sqdID, int sqdMx);

    // Terrain, cost and sight.
    static int GetTerType(int hex, int& mvc, std::string& terTxt);
    static int GetBaseMveCost(int hex, int udx, bool bseTerOnly);
    static int GetBlkPtsForHex(int hex);
    static int HexLOS(int ahx, int dhx, int& blkPts, int& dist);
    static int CheckLOS(int atk, int trg, int& blkPts, int& dist);
    static bool GetHexIPInfo(int hex, bool& visible, std::string& txt);
    static bool GetHexVOInfo(int hex, bool& visible, std::string& txt);
    static bool IsHexObjective(int cell, bool& visible, std::string& objTxt);
    static void DumpLOSPath(const std::vector<int>& path);

    // The fallbacks the forms above take on a grid other than 18 x 32, which their tables do not
    // fit: every neighbour list built afresh, every distance walked, every range a scan of the
    // whole map. On the battle grid the forms above must agree with these.
    static void GetAdjHexesAnyGrid(int cell, std::vector<int>& out);
    static int LineDistAnyGrid(int sHx, int tHx, std::vector<int>& path);
    static int HexDistAnyGrid(int sHx, int dHx);
    static void GetCellsWithinRangeAnyGrid(int hex, int rng, const std::string& typ, std::vector<int>& out);
    static int GetRandomHexAtRangeAnyGrid(int trgHx, int atRng, char mde, bool empty);
    static int HexLOSAnyGrid(int ahx, int dhx, int& blkPts, int& dist);
};

}  // namespace tf
