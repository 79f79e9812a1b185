#pragma once
// The component on each hex cell of the scene: which cell it is and its authored base terrain.

#include "platform/scene.h"

namespace tf {

class MapCell : public CopyableComponent<MapCell> {
public:
    int Cell = -1;
    int Type = 0;
};

}  // namespace tf
