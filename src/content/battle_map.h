#pragma once
// The authored battlefield: 18 rows of 32 terrain letters, north row first.
//   .  clear     j  jungle     t  trail     s  stream     g  tall grass

#include <array>
#include <string_view>

namespace tf::content {

extern const std::array<std::string_view, 18> kBattleMap;

// The base terrain type (TerType) of a cell of the authored map.
int BaseTerrain(int cell);

}  // namespace tf::content
