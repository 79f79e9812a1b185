/*
 * Turns flag names and their text values into fields of a BattleChoices, then passes those fields
 * to the start screen's selectors. FindChoiceFlag yields a table row, SetChoice checks the text
 * against that row and writes the field, and ApplyBattleChoices hands the results to the
 * dropdowns. Text that fails a check leaves the stored value as it was.
 */
#include "core/battle_choices.h"

#include <charconv>

#include "core/host.h"

namespace tf {

namespace {

// Both limits are inclusive. A new row also needs its own Choose call in ApplyBattleChoices, or
// its value never reaches a selector.
const ChoiceFlag kFlags[] = {
    {"--mission", 0, 6, &BattleChoices::mission},    {"--jungle", 0, 2, &BattleChoices::jungle},
    {"--us-troops", 0, 1, &BattleChoices::usTroops}, {"--vc-troops", 0, 1, &BattleChoices::vcTroops},
    {"--us-fire", 0, 3, &BattleChoices::usFire},     {"--vc-fire", 0, 3, &BattleChoices::vcFire},
    {"--vc-morale", 0, 2, &BattleChoices::vcMorale},
};

// A pick on the start screen: the selector's handler hears of it only when the value changes, and
// the selectors open on the values start-up already stored.
void Choose(Host& host, const char* selector, int option) {
    SceneObject* dd = host.Find(selector);
    if (dd && dd->dropdown) dd->dropdown->Choose(option);
}

}  // namespace

const ChoiceFlag* FindChoiceFlag(const std::string& name) {
    for (const ChoiceFlag& f : kFlags)
        if (name == f.name) return &f;
    return nullptr;
}

std::string ChoiceFlagNames() {
    std::string s;
    for (const ChoiceFlag& f : kFlags) s += std::string(s.empty() ? "" : ", ") + f.name;
    return s;
}

std::string ChoiceAllowed(const ChoiceFlag& f) { return std::to_string(f.lo) + " to " + std::to_string(f.hi); }

bool SetChoice(BattleChoices& c, const ChoiceFlag& f, const std::string& value) {
    const bool negative = !value.empty() && value[0] == '-';
    const std::string digits = negative ? value.substr(1) : value;
    // The whole text must be the number: no blanks, no trailing letters.
    long long v = 0;
    // from_chars takes a minus sign itself, so "--2" would leave "-2" here and be negated back to
    // 2; asking for a leading digit stops that.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9') return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    if (negative) v = -v;
    // Checked while still a long long, so a huge number cannot wrap into range when narrowed to
    // int.
    if (v < f.lo || v > f.hi) return false;
    c.*f.field = int(v);
    // Records that the flag was given at all, even with the value the field already had.
    if (f.field == &BattleChoices::vcFire) c.vcFireGiven = true;
    return true;
}

bool ParseQuality(const std::string& value, int& quality) {
    int v = 0;
    // Requiring a leading digit rules out negatives, so only the upper limit of 2 is tested below.
    if (value.empty() || value[0] < '0' || value[0] > '9') return false;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (ec != std::errc() || end != value.data() + value.size() || v > 2) return false;
    quality = v;
    return true;
}

void ChooseQuality(Host& host, int quality) { Choose(host, "DD_Quality", quality); }

void ApplyBattleChoices(Host& host, const BattleChoices& c) {
    Choose(host, "DD_Mission", c.mission);
    Choose(host, "DD_Jungle", c.jungle);
    Choose(host, "DD_USTroopLvl", c.usTroops);
    Choose(host, "DD_VCTroopLvl", c.vcTroops);
    Choose(host, "DD_USFireSupport", c.usFire);
    // Without the flag, this selector keeps what it already shows.
    if (c.vcFireGiven) Choose(host, "DD_VCFireSupport", c.vcFire);
    Choose(host, "DD_VCMorale", c.vcMorale);
}

}  // namespace tf
