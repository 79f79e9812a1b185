/*
 * Turns a mission type number into a title and two lines of description. The texts sit in one
 * constant table where a row's position is the mission type, so inserting or reordering rows
 * changes which mission a number names. The title is the return value, while the two lines go back
 * through the reference parameters.
 */
#include "core/general_functions.h"

#include <iterator>

namespace tf {

namespace {

struct MissionText {
    const char* title;
    const char* line1;
    const char* line2;
};

// Indexed by mission type.
const MissionText kMissionTexts[] = {
    {"Search and Destroy", "Seek out and destroy any NVA-VC in the Area of Operations.",
     "10 pts per unit eliminated, body count wins."},
    {"Blocking Force", "Prevent VC units from exfiltrating map at southern trail points.",
     "10 Pts per unit eliminated, VC recieve 10 Pts per unit exfil."},
    {"Evade and Escape", "Attempt to exfiltrate US units at northern trail points.",
     "10 Pts per unit eliminated, US recieves 10 Pts per unit exfil."},
    {"US Static Defense", "Hold base camp from enemy capture.",
     "100 pts for the objective, 10 pts per unit eliminated."},
    {"VC Static Defense", "Capture and secure enemy base camp.",
     "100 pts for the objective, 10 pts per unit eliminated."},
    {"Darkhorse Down", "Establish a secure perimeter around downed Huey 'Darkhorse Bravo'.",
     "50 pts for objective, 10 pts per unit eliminated."},
    {"MAC-V-SOG Recondo", "Locate hidden VC tunnel entrance. Avoid enemy contact where possible.",
     "50 pts for objective, 10 pts per unit eliminated."},
};

}  // namespace

std::string GeneralFunctions::GetMissionText(int mdx, std::string& dscr_l1, std::string& dscr_l2) {
    // The bound comes from the table itself, so it follows added rows; with seven rows, 6 is the
    // last valid type. Any other number blanks both lines too, so strings reused by the caller
    // cannot keep an earlier mission's text.
    if (mdx < 0 || mdx >= static_cast<int>(std::size(kMissionTexts))) {
        dscr_l1.clear();
        dscr_l2.clear();
        return "";
    }
    const MissionText& t = kMissionTexts[mdx];
    dscr_l1 = t.line1;
    dscr_l2 = t.line2;
    return t.title;
}

}  // namespace tf
