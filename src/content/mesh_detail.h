#pragma once
// The other versions of the models that change with the graphics quality.

#include "content/mesh_library.h"
#include "content/meshes.h"

namespace tf::content {

// A lone canopy tree of few faces, for the plainest picture.
Mesh MakePlainTree();
// The jungle clump with a second layer: a sapling, ferns at its feet and vines hanging from the
// canopy.
Mesh MakeRichTree(const TreeGrain& g = kFineTree);

// The mesh with only every `keepEvery`-th of its separate parts (parts that touch count as one),
// the first part always kept: fewer sparks, puffs and streaks.
Mesh Thinned(const Mesh& m, int keepEvery);

// How many separate parts a mesh is made of, as Thinned counts them.
int PartCount(const Mesh& m);

}  // namespace tf::content
