#include "interface/follow_action.h"

#include "storage/kept_setting.h"

namespace tf {

namespace {

const char* const kKey = "TF_FollowAction";

}  // namespace

void FollowActionSetting::Start() {
    // Anything stored but 0 or 1 falls back to the default.
    const int stored = StoredSetting(pf_.prefs, kKey, 1);
    on_ = stored != 0;
    Label();
}

void FollowActionSetting::Toggle() {
    on_ = !on_;
    Label();
    KeepSetting(pf_.prefs, kKey, on_ ? 1 : 0);
}

void FollowActionSetting::Label() {
    if (button && button->button) button->button->label = std::string("Follow the action: ") + (on_ ? "On" : "Off");
}

}  // namespace tf
