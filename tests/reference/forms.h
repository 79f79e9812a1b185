#pragma once
// The brute-force forms of the fast searches and lookups, kept for the agreement tests and the
// ratio benchmarks only: each must choose, mark and draw exactly as its fast twin does. The game
// never links them.

#include "platform/scene.h"

namespace tf {

class AIManagerCS;
class ActionManagerCS;
class HandleCursor;
class MapCell;

namespace reference {

// Twin of AIManagerCS::CanAttack: every enemy's line walked, near or far.
bool CanAttack(AIManagerCS& ai, int udx, int trgHx);
// Twin of AIManagerCS::GetUnitActions: the grid cleared here and again by the movement search.
void GetUnitActions(AIManagerCS& ai, int trp);
// Twin of AIManagerCS::GetAllMoves: every neighbour priced before asking whether it was reached.
int GetAllMoves(AIManagerCS& ai, int trp, int rngLimit, int buildOverlay);
// Twin of ActionManagerCS::GetBestReconHex: every cell in range gathered first, then scored.
int GetBestReconHex(ActionManagerCS& am, int udx);
// Twin of MapCell::Awake: the two information lines found by a walk over the scene for each.
void Awake(MapCell& cell, Scene& scene);
// Twin of HandleCursor::OnMainCamera: the main camera found by a walk over the scene by name.
HandleCursor* OnMainCamera(Scene& scene);

}  // namespace reference
}  // namespace tf
