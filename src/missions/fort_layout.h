#pragma once
// The shape of a base camp: a flag, a barricade in front, and two arms of entrenched positions
// with barricades between them, opening toward the enemy's edge. Both camps are one shape,
// mirrored north to south.

#include <vector>

namespace tf {

struct FortShape {
    int flag;       // the flag and leader hex
    int toward;     // neighbour slot pointing at the enemy's edge
    int behind;     // the opposite slot
    int westArm;    // slot along which the west arm runs
    int eastArm;
};

struct FortLayout {
    int front = -1;                  // barricade two steps in front of the flag
    std::vector<int> positions;      // in build order: west arm outward, then east arm outward
    std::vector<int> barricades;     // front first, then each arm's
    std::vector<int> garrison;       // each position followed by the three hexes behind it
};

inline constexpr FortShape kUSFortShape{432, 0, 3, 4, 2};
inline constexpr FortShape kVCFortShape{144, 3, 0, 5, 1};

FortLayout MakeFortLayout(const FortShape& shape);

}  // namespace tf
