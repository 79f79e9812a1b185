#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf::content {

void BuildInterfaceScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui) {}

}  // namespace tf::content
