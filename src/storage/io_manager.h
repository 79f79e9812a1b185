#pragma once
// Checkpoint and stored settings over the preference store.

#include <string>

#include "core/records.h"
#include "platform/platform.h"

namespace tf {

class GameManagerCS;
class UIManagerCS;

class IOManagerCS : public Component {
public:
    explicit IOManagerCS(Platform& pf) : pf_(pf) {}
    void Start() override;

    SceneRef _UIManager, _GameManager;

    void GetQualitySetting();
    void SaveQualitySetting();
    bool HaveCheckPoint();

    GameManagerCS& Game() const { return *gm_; }
    UIManagerCS& UI() const { return *ui_; }
    Platform& Pf() const { return pf_; }
    void LinkManagers();

private:
    Platform& pf_;
    GameManagerCS* gm_ = nullptr;
    UIManagerCS* ui_ = nullptr;
};

}  // namespace tf
