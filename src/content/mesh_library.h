#pragma once
// The makers of every model, one family per file; meshes.cpp files them under their kinds.

#include "content/meshes.h"

namespace tf::content {

// Ground: mesh_ground.cpp
Mesh MakeHexTile();
// How finely a tree is cut: rings and segments of its balls, sides of its tubes (0 branches:
// none, they hide inside the canopy).
struct TreeGrain {
    int canopyRings, canopySegments, ballRings, ballSegments, underRings, underSegments;
    int trunkSides, branchSides, palmSides;
    int saplingSides, vineSides;  // of the richest version's extras
};
// The tree as painted.
inline constexpr TreeGrain kFineTree{5, 9, 4, 8, 3, 7, 7, 5, 6, 5, 4};
// For a tree about a hundred pixels tall: fewer sides on the trunks and fewer segments on the small
// balls, whose lumps then fall on other corners; the canopy, the largest outline, keeps its cut
// and its lumps.
inline constexpr TreeGrain kMiddleTree{5, 9, 4, 6, 3, 5, 5, 3, 4, 4, 3};
// For a tree that stands a few dozen pixels tall: the same shape from a fifth as many corners.
inline constexpr TreeGrain kCoarseTree{3, 5, 3, 4, 2, 4, 3, 0, 3, 3, 3};
Mesh MakeTree(const TreeGrain& g = kFineTree);

// Unit figures: mesh_units.cpp
Mesh MakeCounter();
// World height of the smallest lettering on any counter's face or badge.
float CounterLetteringHeight();
Mesh MakeBasePlate(int corners);  // round for many corners
Mesh MakeBadge();

// Works and markers on the hexes: mesh_works.cpp
Mesh MakeFoxhole();
Mesh MakeClaymore();
Mesh MakeVcMine();
Mesh MakeStake();
Mesh MakeBarricade();
Mesh MakeRubble();
Mesh MakeBarricadeRubble();
Mesh MakeTunnel();
Mesh MakeFlag();

// Hex highlights: mesh_highlights.cpp
Mesh MakeMoveMarker();
Mesh MakeHotMarker();
Mesh MakeActionMarker();
Mesh MakeTargetMarker();
// kind: 0 the hex an enemy left, 1 the hex it reached, 2 the hex it acted on.
Mesh MakeSeenMarker(int kind);
Mesh MakeObjectiveMarker();
Mesh MakeExitMarker(bool ours);

// Machines and animals: mesh_props.cpp
Mesh MakeHuey();
Mesh MakeTiger();

// Effects and weather: mesh_effects.cpp
Mesh MakeMuzzleFlash();
Mesh MakeDust();
Mesh MakeSmallExplosion();
Mesh MakeLargeExplosion();
Mesh MakeSmoke(bool side1);
Mesh MakeBlood();
Mesh MakeRain();

// Where a flag picture's parts lie: the cloth above, pole and finial swatches below.
inline constexpr float kFlagClothV = 0.75f;   // cloth spans v 0 .. this
inline constexpr float kFlagPoleV = 0.8125f;  // pole swatch row (u < 0.5), finial (u > 0.5)
inline constexpr float kFlagStoneV = 0.9375f;

}  // namespace tf::content
