/*
 * Looks up the three managers in the scene and keeps their pointers; UI(), AI() and Game()
 * dereference them, so linking comes first.
 */
#include "rules/action_manager.h"

#include "core/game_manager.h"
#include "core/manager_links.h"
#include "opponent/ai_manager.h"

namespace tf {

void ActionManagerCS::LinkManagers() {
    Scene& s = pf_.Scn();
    ui_ = FindManager<BattleView>(s, "UIManager", _UIManager);
    ai_ = FindManager<AIManagerCS>(s, "AIManager", _AIManager);
    gm_ = FindManager<GameManagerCS>(s, "GmManager", _GmManager);
}

void ActionManagerCS::Start() { LinkManagers(); }

}  // namespace tf
