#include "core/game_manager.h"
#include "core/manager_links.h"
#include "interface/map_cell.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

SceneRef ByName(Scene& s, const char* name) {
    SceneObject* obj = s.Find(name);
    return obj ? obj->Ref() : SceneRef();
}

// A cell made after start-up never had its start-up steps, so a missing link is looked up late.
template <class T>
T* Linked(Platform* pf, SceneRef& link, const char* tag) {
    if (!link && pf) FindManager<T>(pf->Scn(), tag, link);
    return link ? link->GetComponent<T>() : nullptr;
}

}  // namespace

void MapCell::Awake() {
    if (!pf_) return;
    txtIPInfo = ByName(pf_->Scn(), "Txt_IPInfo");
    txtHexInfo = ByName(pf_->Scn(), "Txt_MapInfo");
}

void MapCell::Start() {
    if (!pf_) return;
    Scene& s = pf_->Scn();
    FindManager<GameManagerCS>(s, "GmManager", _GmManager);
    FindManager<UIManagerCS>(s, "UIManager", _UIManager);
    FindManager<AIManagerCS>(s, "AIManager", _AIManager);
    FindManager<ActionManagerCS>(s, "ActionManager", _ActManager);
}

GameManagerCS* MapCell::Game() { return Linked<GameManagerCS>(pf_, _GmManager, "GmManager"); }
UIManagerCS* MapCell::UI() { return Linked<UIManagerCS>(pf_, _UIManager, "UIManager"); }
AIManagerCS* MapCell::AI() { return Linked<AIManagerCS>(pf_, _AIManager, "AIManager"); }
ActionManagerCS* MapCell::Actions() { return Linked<ActionManagerCS>(pf_, _ActManager, "ActionManager"); }

// Outside a battle the player is in, the map neither informs nor answers.
bool MapCell::Active() {
    return GameManagerCS::GameStats.Status == "ACTIVE" && Cell >= 0 && Cell < int(GameManagerCS::Map.size()) &&
           UI() && AI() && Actions() && Game();
}

// The backend's widget layer knows where its panels are drawn and reports the pointer over one.
bool MapCell::IsPointerOverUIObject() const { return pf_ && pf_->input && pf_->input->pointerOverUI; }

}  // namespace tf
