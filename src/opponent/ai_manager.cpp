/*
 * Finds the three managers at start-up; this must happen before Game, Actions or UI is called,
 * since those dereference the pointers set here.
 */
#include "opponent/ai_manager.h"

#include "core/game_manager.h"
#include "core/manager_links.h"
#include "rules/action_manager.h"

namespace tf {

void AIManagerCS::LinkManagers() {
    Scene& s = pf_.Scn();
    gm_ = FindManager<GameManagerCS>(s, "GmManager", _GmManager);
    ui_ = FindManager<BattleView>(s, "UIManager", _UIManager);
    actions_ = FindManager<ActionManagerCS>(s, "ActionManager", _ActManager);
}

void AIManagerCS::Start() { LinkManagers(); }

}  // namespace tf
