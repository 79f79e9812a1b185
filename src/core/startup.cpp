#include "core/game_manager.h"

namespace tf {

void GameManagerCS::Start() { LinkManagers(); }

}  // namespace tf
