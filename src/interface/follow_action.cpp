#include "interface/follow_action.h"

namespace tf {

namespace {

const char* const kKey = "TF_FollowAction";

}  // namespace

void FollowActionSetting::Start() {
    // Anything stored but 0 or 1 falls back to the default.
    const int stored = pf_.prefs && pf_.prefs->IsInt(kKey) ? pf_.prefs->GetInt(kKey) : 1;
    on_ = stored != 0;
    Label();
}

void FollowActionSetting::Toggle() {
    on_ = !on_;
    Label();
    if (!pf_.prefs) return;
    pf_.prefs->SetInt(kKey, on_ ? 1 : 0);
    pf_.prefs->Save();
}

void FollowActionSetting::Label() {
    if (button && button->button) button->button->label = std::string("Follow the action: ") + (on_ ? "On" : "Off");
}

}  // namespace tf
