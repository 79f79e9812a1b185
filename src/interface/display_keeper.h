#pragma once
// Keeps the battle's panels in step with the battle after every change, whoever made it: the game
// information, the unit panel and the command buttons of a unit that has gone, the report line
// behind a new command, and the commands behind the after-action report.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace tf {

class UIManagerCS;

class DisplayKeeper : public Component {
public:
    explicit DisplayKeeper(UIManagerCS& ui) : ui_(ui) { showsOnly = true; }
    void Update(float dt) override;

private:
    void KeepGameInfo();
    void KeepUnitPanel();
    void KeepReportLine();

    UIManagerCS& ui_;
    std::array<int, 7> shownInfo_{};
    bool infoShown_ = false;
    bool wasOpen_ = false;
    std::size_t waitingWhileOpen_ = 0;
    uint64_t seen_ = ~uint64_t{0};  // the clock's count of changes when the panels last looked
};

}  // namespace tf
