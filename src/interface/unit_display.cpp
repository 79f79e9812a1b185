/*
 * Redraws a unit's figure from its record. SetUnitDisplay clears every overlay and then turns on
 * those that apply now, so a state that has ended leaves no sign behind. It can be called again
 * after any change to the unit.
 */
#include <string>

#include "core/game_manager.h"

namespace tf {

namespace {

const char* const kOverlays[] = {"DECOY", "PANIC", "PIN", "XKNOWN", "HQ"};

bool IsOverlay(const std::string& name) {
    for (const char* o : kOverlays)
        if (name == o) return true;
    return false;
}

// An index outside the list leaves the present texture in place.
void SetTexture(SceneObject* obj, const std::vector<std::string>& textures, int i) {
    if (obj && obj->visual && i >= 0 && i < int(textures.size())) obj->visual->texture = textures[i];
}

SceneObject* FigureOf(int udx) {
    if (udx < 0 || udx >= int(GameManagerCS::Units.size())) return nullptr;
    return GameManagerCS::Units[udx].UntObj.get();
}

}  // namespace

SceneObject* GameManagerCS::GetChildObject(SceneObject* obj, const std::string& name) {
    return obj ? obj->FindInTree(name) : nullptr;
}

void GameManagerCS::TurnOffUnitOverlays(int udx) {
    SceneObject* fig = FigureOf(udx);
    if (!fig) return;
    if (IsOverlay(fig->name)) fig->SetActive(false);
    // The search covers the whole tree below the figure, not just its direct children.
    for (const SceneRef& d : fig->Descendants())
        if (d && IsOverlay(d->name)) d->SetActive(false);
}

void GameManagerCS::SetUnitOverlay(int udx, const std::string& ovrLay) {
    if (SceneObject* o = GetChildObject(FigureOf(udx), ovrLay)) o->SetActive(true);
}

void GameManagerCS::SetUnitDisplay(int udx) {
    if (udx < 0 || udx >= int(Units.size())) return;
    UnitType& u = Units[udx];
    // A unit with no status left loses its figure for good, and later calls end here too.
    if (u.Status <= 0) {
        if (u.UntObj) Pf().Scn().Destroy(u.UntObj);
        return;
    }
    SceneObject* fig = u.UntObj.get();
    if (!fig) return;

    // The plate tells the player who may still act this turn and who is out of command.
    const int plate = (u.Side == 2 || u.TrnAct) ? 1 : (u.InCmnd ? 0 : 2);
    // Having acted outranks being out of command: a side 1 unit out of command shows plate 2
    // before it acts and plate 1 afterwards.
    SetTexture(GetChildObject(fig, "_Base"), BaseTextures, plate);
    TurnOffUnitOverlays(udx);

    // An unidentified enemy gives away nothing but its side.
    if (!u.IsKnown && u.Side == GameStats.AI_Sde) {
        // Textures here go by side, so side 2 takes entry 1; the return below keeps its weapon, HQ
        // mark and condition hidden.
        SetTexture(fig, ForceTextures, u.Side - 1);
        SetUnitOverlay(udx, "XKNOWN");
        return;
    }
    SetTexture(fig, ForceTextures, u.Wpn);
    if (u.IsHQ) SetUnitOverlay(udx, "HQ");
    // PIN and PANIC exclude each other, but either can appear together with HQ.
    if (u.Status == 3)
        SetUnitOverlay(udx, "PIN");
    else if (u.Status == 2)
        SetUnitOverlay(udx, "PANIC");
}

}  // namespace tf
