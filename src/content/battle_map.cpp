#include "content/battle_map.h"

#include <stdexcept>

namespace tf::content {

// Three trails run from the northern exits to the southern ones and are tied together by cross
// trails; a river crosses the middle with a creek from the north, a brook cuts the south-west, and
// every trail fords the water it meets. The two camps sit in clearings at 144 and 432.
const std::array<std::string_view, 18> kBattleMap = {
    "jjtjjjjjjjjjjjjjjjtjjjjjsjjjtjjj",  //  0
    "jjttjjjjj.jjjjj...tjjjjjssjgttjj",  //  1
    "jj.t.jjjjjjj.....tt...jjjsjj.t.j",  //  2
    "jj..tjjgggj......t....jjjsjj.t.j",  //  3
    "jjjjttjggtttttttt....jjjjsjjjtjj",  //  4
    "ssjjjtjttjjjj...t...jjjjjsj.tjjj",  //  5
    "jjssjttjjjjjjj..t..jjjjjjjsjtgjj",  //  6
    "jjjjsstsjjjjjjjstsssj.jgjjsttsjj",  //  7
    "jjjjjjttsssssss.t.jjssssssstjjss",  //  8
    "jjjjjjjtjjjjjjj.ttttttggggjtjjjj",  //  9
    "ssjjjj.t.jjjjjj.t.jjjgtttttt.jjj",  // 10
    "jjssgj..tjj.....t...jjgggjt..jjj",  // 11
    "jjjjsjjttjj.....t.....jjgjttjgjj",  // 12
    "jjjjssjtjjjj....tt....jjjjjtgggj",  // 13
    "jgggjjstjjjjj..ttt...jjjjjjtgggj",  // 14
    "jgggjj.tttttttt..t.jjjjjj.t.jjjj",  // 15
    "jjgjjj.tssjjgjjj.tjjjj.jj.ttjjjj",  // 16
    "jjjjjjjtjsjjjjjjjtjjjjjjjj.tjjjj",  // 17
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
