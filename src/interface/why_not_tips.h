#pragma once
// A closed command button's tooltip says why it is closed, below the button's own tip.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tf {

class UIManagerCS;

class WhyNotTips : public Component {
public:
    explicit WhyNotTips(UIManagerCS& ui) : ui_(ui) { showsOnly = true; }
    void Update(float dt) override;

private:
    UIManagerCS& ui_;
    std::vector<std::string> own_;  // each button's tip before any reason was added
    uint64_t seen_ = ~uint64_t{0};  // the clock's count of changes when the tips last looked
};

}  // namespace tf
