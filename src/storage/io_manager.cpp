/*
 * Ties the storage component to the UI and game managers and gives it a save shelf, built on first
 * use and then kept. With no save storage or clock on the platform, Shelf is null and Autosave
 * does nothing.
 */
#include "storage/io_manager.h"

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/save_shelf.h"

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

saves::Shelf* IOManagerCS::Shelf() {
    if (!pf_.saves || !pf_.wall) return nullptr;
    if (!shelf_) shelf_ = std::make_shared<saves::Shelf>(*pf_.saves, *pf_.wall);
    return shelf_.get();
}

void IOManagerCS::Autosave() {
    saves::Shelf* shelf = Shelf();
    if (!shelf) return;
    const saves::Outcome out = shelf->Autosave();
    // Only a failure reaches the player's report; success is silent.
    if (!out.ok && ui_) ui_->AddToReport("Autosave: " + out.message, false);
}

}  // namespace tf
