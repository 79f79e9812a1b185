#pragma once
// What the picture holds at each of the engine's quality levels (0 to 4). Only the drawing
// changes: the scene's objects, their names and the game's records stay as the rules left them,
// and nothing here draws a random number.

#include <string>

#include "content/meshes.h"

namespace tf {
class SceneObject;
}

namespace tf::content {

// The versions of a model: fewer parts, the model as painted, and more.
enum class Detail { Plain = 0, Standard = 1, Rich = 2 };
inline constexpr int kDetailCount = 3;

struct DetailLevel {
    int samples;      // multisampling asked of the window when it opens; 0 for none
    Detail models;    // the version of the trees, the rain and the effects
    int treesPerHex;  // a hex's trees past this many stay out of the picture
    bool rain;
    bool smoothEdges;  // where the framebuffer has no multisampling, a pass softens the map's edges
};

// Levels below 0 read as 0, above 4 as 4.
const DetailLevel& DetailAt(int level);

// Whether the object's model shows at `d`, and in which version. Cheap enough for every object
// of every frame: a look at the mesh kind and, for trees, the number the jungle gave them.
bool ModelShown(const SceneObject& obj, const DetailLevel& d, Detail& version);

// How finely a model is cut for its size on the screen. Only trees have cuts of their own.
enum class Cut { Fine = 0, Middle = 1, Coarse = 2 };
inline constexpr int kCutCount = 3;

// The mesh of a kind in a version and cut. Trees, rain and effects have versions of their own;
// every other kind is the same mesh in all of them. Never null.
const Mesh* FindMeshAt(const std::string& kind, Detail version, Cut cut = Cut::Fine);
// The cut for a tree `pixels` tall on the screen, from its foot to its top. Below 64 px the
// coarse one keeps its facets under about three pixels; below 128 px the middle one's fewer
// corners do not show.
Cut CutFor(float pixels);

// The number a planted tree carries at the end of its name ("Hex40_Tree_2" is 2); 0 for a name
// without one.
int TreeNumber(const std::string& name);

}  // namespace tf::content
