#include <string>
#include <vector>

#include "content/burn_out.h"
#include "content/scene_builder.h"
#include "content/textures.h"
#include "core/game_manager.h"
#include "interface/map_cell.h"
#include "interface/ui_manager.h"

// The art's last touches on the built scene: every model gets its picture, hex tiles their
// ground, see-through effects their opacity, and the blasts their own clean-up.

namespace tf::content {

namespace {

constexpr float kBlastSeconds = 2.5f;

// A model without a picture of its own shows the one named after its kind.
void PictureByKind(const SceneRef& obj) {
    if (!obj) return;
    if (obj->visual && obj->visual->texture.empty()) obj->visual->texture = obj->visual->mesh;
    for (const SceneRef& child : obj->Descendants())
        if (child && child->visual && child->visual->texture.empty()) child->visual->texture = child->visual->mesh;
}

void SeeThrough(const SceneRef& obj, float alpha) {
    if (obj && obj->visual) obj->visual->tint.a = alpha;
}

// Template indices of the effects: dust, the two blasts, the two smokes.
enum { kDust = 1, kSmallBlast = 2, kLargeBlast = 3, kSmoke1 = 4, kSmoke2 = 5 };

}  // namespace

void DressScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui) {
    std::vector<SceneRef> models = {gm.Hex, gm.TheTiger, gm.TheRain, ui.HotHex, ui.ActHex, ui.TrgHex};
    for (const auto* group : {&gm.MapItems, &gm.UnitTemplates, &ui.HexMrkrs, &ui.Effects})
        models.insert(models.end(), group->begin(), group->end());
    for (const SceneRef& m : models) PictureByKind(m);

    for (const SceneRef& h : gm.Hexes) {
        const MapCell* cell = h ? h->GetComponent<MapCell>() : nullptr;
        if (cell && h->visual) h->visual->texture = TerrainTextureName(cell->Type);
    }

    const auto effect = [&ui](size_t i) { return i < ui.Effects.size() ? ui.Effects[i] : SceneRef(); };
    SeeThrough(effect(kDust), 0.7f);
    SeeThrough(effect(kSmoke1), 0.8f);
    SeeThrough(effect(kSmoke2), 0.8f);
    SeeThrough(gm.TheRain, 0.45f);
    for (size_t i : {size_t(kSmallBlast), size_t(kLargeBlast)})
        if (SceneRef blast = effect(i)) blast->AddComponent<BurnOut>(pf, kBlastSeconds);
}

}  // namespace tf::content
