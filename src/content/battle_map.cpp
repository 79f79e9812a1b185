#include "content/battle_map.h"

#include <stdexcept>

namespace tf::content {

const std::array<std::string_view, 18> kBattleMap = {
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    "..t...............t.........t...",
    ".......t.........t.........t....",
};

int BaseTerrain(int cell) {
    if (cell < 0 || cell >= 576) throw std::out_of_range("cell outside the map");
    switch (kBattleMap[cell / 32][cell % 32]) {
        case 'j': return 1;
        case 't': return 2;
        case 's': return 3;
        case 'g': return 4;
        default: return 0;
    }
}

}  // namespace tf::content
