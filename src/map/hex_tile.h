#pragma once
// What a hex tile of the scene tells the map: which cell it stands for and its authored base
// terrain. The interface's hex cell component is one; the map reads and lays tiles through this.

namespace tf {

struct HexTile {
    virtual ~HexTile() = default;
    int Type = 0;
    int Cell = -1;
};

}  // namespace tf
