/*
 * Puts the scene together in a fixed order: the managers first, since the parts receive references
 * to them, then the parts, then the dressing. A manager is a named, tagged scene object with one
 * component.
 */
#include "content/scene_builder.h"

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"
#include "storage/io_manager.h"

namespace tf::content {

namespace {
template <class T>
T& AddManager(Platform& pf, const std::string& name, const std::string& tag) {
    SceneRef obj = pf.Scn().Create(name);
    obj->tag = tag;
    return obj->AddComponent<T>(pf);
}
}  // namespace

SceneRef MakeTemplate(Scene& scene, const std::string& name, const std::string& mesh) {
    SceneRef t = scene.CreateTemplate(name);
    t->visual = std::make_unique<Visual>();
    t->visual->mesh = mesh;
    return t;
}

void BuildScene(Platform& pf) {
    auto& gm = AddManager<GameManagerCS>(pf, "GameManager", "GmManager");
    AddManager<ActionManagerCS>(pf, "ActionManager", "ActionManager");
    AddManager<AIManagerCS>(pf, "AIManager", "AIManager");
    AddManager<IOManagerCS>(pf, "IOManager", "IOManager");
    auto& ui = AddManager<UIManagerCS>(pf, "UIManager", "UIManager");
    BuildMapScene(pf, gm, ui);
    BuildInterfaceScene(pf, gm, ui);
    BuildInsightScene(pf, ui);
    // Must follow BuildInterfaceScene: it looks up ScreenLayouts by name and quietly builds
    // nothing if that isn't there yet.
    BuildSavesScene(pf, ui);
    BuildAmbientScene(pf, gm, ui);
    DressScene(pf, gm, ui);
}

}  // namespace tf::content
