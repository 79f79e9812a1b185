#include "core/game_manager.h"
#include "core/manager_links.h"
#include "interface/map_cell.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "platform/ui/widgets.h"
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

// The cells wake in cell order, so the cell before has just looked the lines up. One object carries
// each name, so its live handle still under the name is what a walk by name would find again.
SceneRef Borrowed(const SceneRef& theirs, const char* name) {
    return theirs && theirs->name == name ? theirs : SceneRef();
}

// The game manager heads the scene and keeps the cells in cell order.
const MapCell* CellBefore(Scene& s, int cell) {
    SceneObject* gmObj = s.FindWithTag("GmManager");
    const GameManagerCS* gm = gmObj ? gmObj->GetComponent<GameManagerCS>() : nullptr;
    if (!gm) return nullptr;
    const auto& hexes = gm->Hexes;
    if (cell < 1 || cell > static_cast<int>(hexes.size())) return nullptr;
    const SceneRef& prev = hexes[cell - 1];
    return prev ? prev->GetComponent<MapCell>() : nullptr;
}

SceneRef LookUp(Scene& s, const MapCell* before, const SceneRef MapCell::*line, const char* name) {
    SceneRef ref = before ? Borrowed(before->*line, name) : SceneRef();
    return ref ? ref : ByName(s, name);
}

}  // namespace

void MapCell::Awake() {
    if (!pf_) return;
    const MapCell* before = CellBefore(pf_->Scn(), Cell);
    if (before == this) before = nullptr;
    txtIPInfo = LookUp(pf_->Scn(), before, &MapCell::txtIPInfo, "Txt_IPInfo");
    txtHexInfo = LookUp(pf_->Scn(), before, &MapCell::txtHexInfo, "Txt_MapInfo");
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
    return GameManagerCS::GameStats.Status == kStatusActive && Cell >= 0 && Cell < int(GameManagerCS::Map.size()) &&
           UI() && AI() && Actions() && Game();
}

// The widget layer says so when it saw the pointer on a panel this frame; otherwise every element
// that catches the pointer is tried at the pointer's position.
bool MapCell::IsPointerOverUIObject() const {
    if (!pf_ || !pf_->input) return false;
    const Input& in = *pf_->input;
    if (in.pointerOverUI) return true;
    for (const ui::Widget& w : ui::CollectWidgets(pf_->Scn(), in))
        if (ui::CatchesPointer(*w.obj) && w.rect.Contains(in.pointerX, in.pointerY)) return true;
    return false;
}

}  // namespace tf
