#pragma once
// The computer opponent: plays side 2 one pulse at a time, shares its availability tests and
// movement search with the interface, plays side 1 in assist mode, answers force-wide queries.

#include <string>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"

namespace tf {

class GameManagerCS;
class ActionManagerCS;
class UIManagerCS;

class AIManagerCS : public Component {
public:
    explicit AIManagerCS(Platform& pf) : pf_(pf) {}
    void Start() override;

    SceneRef _GmManager, _UIManager, _ActManager;

    GameManagerCS& Game() const { return *gm_; }
    ActionManagerCS& Actions() const { return *actions_; }
    UIManagerCS& UI() const { return *ui_; }
    Platform& Pf() const { return pf_; }
    void LinkManagers();

private:
    Platform& pf_;
    GameManagerCS* gm_ = nullptr;
    ActionManagerCS* actions_ = nullptr;
    UIManagerCS* ui_ = nullptr;
};

}  // namespace tf
