/*
 * Supplies names for leaders and units without repeats within a battle. InitNames fills two
 * caller-owned pools from the constant lists, and GetRandName draws from whichever pool it is
 * given, striking out what it hands over. The pools therefore carry the record of what is taken,
 * and have to be filled before the first draw.
 */
#include "core/general_functions.h"

#include <iterator>

#include "platform/platform.h"

namespace tf {

namespace {

const char* const kLeaderNames[] = {
    "Sgt Taylor", "Sgt Bell",       "Sgt Hill",    "Sgt Dawson",   "Sgt Wells",   "Sgt Jenkins",
    "Sgt Jones",  "Sgt Washington", "Sgt Jackson", "Sgt Johnston", "Sgt McDonald", "Sgt Harrison",
};

const char* const kUnitNames[] = {
    "Alabama",       "Alaska",       "Arizona",        "Arkansas",     "California",   "Colorado",
    "Connecticut",   "Delaware",     "Florida",        "Georgia",      "Hawaii",       "Idaho",
    "Illinois",      "Indiana",      "Iowa",           "Kansas",       "Kentucky",     "Louisiana",
    "Maine",         "Maryland",     "Massachusetts",  "Michigan",     "Minnesota",    "Mississippi",
    "Missouri",      "Montana",      "Nebraska",       "Nevada",       "New Hampshire", "New Jersey",
    "New Mexico",    "New York",     "North Carolina", "North Dakota", "Ohio",         "Oklahoma",
    "Oregon",        "Pennsylvania", "Rhode Island",   "South Carolina", "South Dakota", "Tennessee",
    "Texas",         "Utah",         "Vermont",        "Virginia",     "Washington",   "West Virginia",
    "Wisconsin",     "Wyoming",
};

// A drawn name is struck out in place, so the pool keeps its length and indices stay fair.
const char* const kTaken = "X";

}  // namespace

// Assigning replaces the whole content, so names struck out in an earlier battle become available
// again.
void GeneralFunctions::InitNames(std::vector<std::string>& ldrNames, std::vector<std::string>& untNames) {
    ldrNames.assign(std::begin(kLeaderNames), std::end(kLeaderNames));
    untNames.assign(std::begin(kUnitNames), std::end(kUnitNames));
}

std::string GeneralFunctions::GetRandName(std::vector<std::string>& names) {
    // An exhausted pool would never yield a name; hand out the marker instead of spinning forever.
    bool anyLeft = false;
    for (const std::string& n : names) anyLeft = anyLeft || n != kTaken;
    if (!anyLeft) return kTaken;
    Random& rng = Platform::Current().Rng();
    // Draws again whenever it hits a struck entry, which leaves the remaining names equally
    // likely. The number of random draws grows as the pool empties: with one name left of 50,
    // about 50 draws are expected.
    for (;;) {
        std::string& entry = names[rng.Range(0, static_cast<int>(names.size()))];
        if (entry != kTaken) {
            // The entry is a reference into the pool, so the name must be copied before the marker
            // overwrites it.
            std::string name = entry;
            entry = kTaken;
            return name;
        }
    }
}

}  // namespace tf
