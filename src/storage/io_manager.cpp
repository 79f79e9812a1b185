#include "storage/io_manager.h"

#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

// The storage component finds its neighbours by object name, not by tag.
void IOManagerCS::LinkManagers() {
    Scene& s = pf_.Scn();
    SceneObject* ui = s.Find("UIManager");
    SceneObject* gm = s.Find("GameManager");
    _UIManager = ui ? ui->Ref() : SceneRef();
    _GameManager = gm ? gm->Ref() : SceneRef();
    ui_ = ui ? ui->GetComponent<UIManagerCS>() : nullptr;
    gm_ = gm ? gm->GetComponent<GameManagerCS>() : nullptr;
}

void IOManagerCS::Start() { LinkManagers(); }

}  // namespace tf
