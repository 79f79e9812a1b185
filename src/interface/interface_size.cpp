/*
 * Steps the interface scale through a table of percentages, handing the result to the input state
 * as a factor, so 115 becomes 1.15. Start and Next both finish in Apply.
 */
#include "interface/interface_size.h"

#include <string>

#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kKey = "TF_InterfaceSize";
// The percentage itself is stored, not its index, so adding a step leaves kept choices valid.
constexpr int kPercents[] = {85, 100, 115, 130, 150};
constexpr int kCount = sizeof(kPercents) / sizeof(kPercents[0]);
constexpr int kNormal = 1;

}  // namespace

void InterfaceSizeSetting::Start() {
    // A stored value that is not one of the choices falls back to 100 %.
    const int stored = StoredSetting(pf_.prefs, kKey, kPercents[kNormal]);
    choice_ = kNormal;
    // A stored 130 gives index 3; 90 matches nothing and leaves kNormal.
    for (int i = 0; i < kCount; ++i)
        if (kPercents[i] == stored) choice_ = i;
    Apply();
}

void InterfaceSizeSetting::Next() {
    choice_ = (choice_ + 1) % kCount;
    Apply();
    KeepSetting(pf_.prefs, kKey, kPercents[choice_]);
}

int InterfaceSizeSetting::Percent() const { return kPercents[choice_]; }

void InterfaceSizeSetting::Apply() {
    if (pf_.input) pf_.input->interfaceSize = kPercents[choice_] / 100.0f;
    if (button && button->button) button->button->label = "Interface size: " + std::to_string(Percent()) + " %";
}

}  // namespace tf
