#include "ambient/cursor.h"
#include "ambient/tiger.h"
#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf::content {

void BuildAmbientScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui) {
    if (gm.TheTiger) {
        // East of the map on the goal hex's row, so the walk to the west edge crosses it.
        Vec3 goal = MapFunctions::GetHexPosVec(257);
        gm.TheTiger->SetWorldPosition(Vec3{goal.x + 52.0f, 0.0f, goal.z});
        gm.TheTiger->AddComponent<TigerCntrl>(pf);
    }
    if (ui.mnCam) ui.mnCam->AddComponent<HandleCursor>(pf);
}

}  // namespace tf::content
