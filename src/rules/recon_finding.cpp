/*
 * Builds the battle log's sentence for a hex by collecting up to three finds, in the order unit,
 * IP, VO, and joining them with commas; a hex HexAt cannot resolve gives an empty string.
 */
#include "rules/recon_finding.h"

#include <vector>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "map/map_functions.h"

namespace tf {

std::string ReconFinding(int hex) {
    const MapType* m = HexAt(hex);
    if (!m) return "";
    std::vector<std::string> found;
    // Status must be above 0 and side 1 is passed over; until IsKnown is set, the unit's name
    // stays out of the text.
    if (const UnitType* t = UnitAt(m->Unit); t && t->Status > 0 && t->Side != 1 && t->Sighted)
        found.push_back(t->IsKnown ? t->Name : "an unidentified unit");
    bool visible = false;
    std::string txt;
    if (MapFunctions::GetHexIPInfo(hex, visible, txt) && visible && !txt.empty()) found.push_back(txt);
    if (MapFunctions::GetHexVOInfo(hex, visible, txt) && visible && !txt.empty()) found.push_back(txt);
    std::string out = "Recon of " + MapFunctions::GetHexRowColStr(hex) + " finds ";
    if (found.empty()) return out + "nothing.";
    for (size_t i = 0; i < found.size(); ++i) out += (i ? ", " : "") + found[i];
    return out + ".";
}

}  // namespace tf
