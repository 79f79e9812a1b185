/*
 * Finds the other managers in the scene and connects the battle recorder to inputs, new turns and
 * the battle's end. Game, Actions, AI and IO dereference the pointers set here, so this must run
 * before them.
 */
#include "interface/ui_manager.h"

#include "core/game_manager.h"
#include "core/manager_links.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"
#include "storage/io_manager.h"

namespace tf {

void UIManagerCS::LinkManagers() {
    Scene& s = pf_.Scn();
    gm_ = FindManager<GameManagerCS>(s, "GmManager", _GmManager);
    FindManager<UIManagerCS>(s, "UIManager", _UIManager);
    ai_ = FindManager<AIManagerCS>(s, "AIManager", _AIManager);
    actions_ = FindManager<ActionManagerCS>(s, "ActionManager", _ActManager);
    io_ = FindManager<IOManagerCS>(s, "IOManager", _IOManager);
    // The battle record hears of every input, every new turn and the end.
    inputWatch = [this](const PlayerInput& in) { recorder.Input(in); };
    // Without a game manager the turn and end callbacks are left unset.
    if (gm_) {
        gm_->onTurnBegan = [this] { recorder.TurnBegan(); };
        gm_->onBattleOver = [this](int code) { recorder.Ended(code); };
    }
}

}  // namespace tf
