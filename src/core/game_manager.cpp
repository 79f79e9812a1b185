/*
 * Resets the class-wide battle collections and finds the other managers in the scene. LinkManagers
 * must run before the header's manager accessors, which dereference their pointers unchecked.
 */
#include "core/game_manager.h"

#include "core/manager_links.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"
#include "storage/io_manager.h"

namespace tf {

void GameManagerCS::ResetCollections() {
    maxRw = 18;
    maxCl = 32;
    GameStats = GameStatsClass();
    Units.clear();
    Map.clear();
    Weapons.clear();
    MapExitPoints = {};
}

void GameManagerCS::LinkManagers() {
    Scene& s = pf_.Scn();
    ai_ = FindManager<AIManagerCS>(s, "AIManager", _AIManager);
    ui_ = FindManager<UIManagerCS>(s, "UIManager", _UIManager);
    // The interface is the default view, so linking again replaces one set through SetView.
    view_ = ui_;
    actions_ = FindManager<ActionManagerCS>(s, "ActionManager", _ActManager);
    io_ = FindManager<IOManagerCS>(s, "IOManager", _IOManager);
}

}  // namespace tf
