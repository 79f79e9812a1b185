/*
 * Shows battle effects on the map. ActivateEffect turns an effect code into a row of template,
 * height, lifetime and sound, plays the sound and places a copy on the hex. A muzzle flash builds
 * its row from the firing unit's weapon, while fire support runs as a routine of its own because
 * its explosion follows a wait. A copy with a lifetime goes to StopEffect, which destroys it when
 * the time is up.
 */
#include <string>

#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

// A marker rather than a length of time: it is tested by exact comparison, so a row has to use
// this constant itself.
constexpr float kKept = -1.0f;

// What an effect code puts on the hex. A null name keeps the template's name.
struct EffectRow {
    int code;
    int tmpl;
    const char* name;
    float height;
    float lifetime;  // kKept: left to the scene content or the map clear-up
    bool onMapBox;
    const char* sound;
};

const EffectRow kEffectRows[] = {
    {1, 1, "tmp_Target Dust", 1.0f, 2.0f, false, nullptr},
    {2, 2, "tmp_Small Explosion", 1.0f, kKept, false, "EXPL-S"},
    {4, 4, nullptr, 2.0f, kKept, true, nullptr},
    {5, 5, nullptr, 2.0f, kKept, true, nullptr},
    {6, 6, "Blood Spatter", 0.1f, 3.0f, true, nullptr},
};

constexpr int kMuzzleFlash = 0;
// An effect code, while kLargeExplosion below is an index into the templates; the two 3s are
// unrelated in use.
constexpr int kFireSupport = 3;
constexpr int kLargeExplosion = 3;
constexpr float kIncomingSeconds = 1.75f;
constexpr float kFireSupportHeight = 2.0f;

struct MuzzleRow {
    int wpn;
    const char* sound;
    float lifetime;
};

// Automatic weapons keep flashing through the burst; single shots are a blink.
const MuzzleRow kMuzzleRows[] = {
    {2, "M-16", 1.5f}, {3, "AK-47", 1.5f}, {4, "M-60", 1.5f}, {5, "RPD", 1.5f},
    {6, "M-79", 0.05f}, {7, "RPG", 0.05f}, {8, "SGN", 0.05f}, {9, "SKS", 0.05f},
};
const MuzzleRow kSilentMuzzle{-1, nullptr, 1.5f};

const MuzzleRow& MuzzleFor(int udx) {
    const auto& units = GameManagerCS::Units;
    if (udx < 0 || udx >= static_cast<int>(units.size())) return kSilentMuzzle;
    for (const MuzzleRow& row : kMuzzleRows)
        if (row.wpn == units[udx].Wpn) return row;
    return kSilentMuzzle;
}

const EffectRow* FindEffect(int code) {
    for (const EffectRow& row : kEffectRows)
        if (row.code == code) return &row;
    return nullptr;
}

SceneRef PlaceOnHex(Scene& scene, const std::vector<SceneRef>& templates, int tmpl, int cell, float height) {
    // An index out of range or an empty template slot gives null, so a caller that goes on to use
    // the copy must test it.
    if (tmpl < 0 || tmpl >= static_cast<int>(templates.size()) || !templates[tmpl]) return nullptr;
    Vec3 pos = MapFunctions::GetHexPosVec(cell);
    pos.y = height;
    return scene.Instantiate(*templates[tmpl], pos, Vec3{});
}

}  // namespace

void UIManagerCS::ActivateEffect(int udx, int cell, int effect) {
    if (!InGrid(cell)) return;
    if (effect == kFireSupport) {
        pf_.Time().StartLook(FireSupportExplosion(cell));
        return;
    }
    EffectRow row;
    if (effect == kMuzzleFlash) {
        // A unit with weapon 6 gets the M-79 sound and a 0.05 second flash.
        const MuzzleRow& m = MuzzleFor(udx);
        row = {kMuzzleFlash, 0, "tmp_Muzzle Flash", 1.0f, m.lifetime, false, m.sound};
    } else if (const EffectRow* found = FindEffect(effect)) {
        row = *found;
    } else {
        return;
    }

    // Played before the copy is made, so the sound is heard even when the template is absent.
    if (row.sound) AudioEffect(row.sound);
    SceneRef copy = PlaceOnHex(pf_.Scn(), Effects, row.tmpl, cell, row.height);
    if (!copy) return;
    if (row.name) copy->name = row.name;
    if (row.onMapBox && MapObjBox) copy->SetParent(MapObjBox.get());
    if (row.lifetime != kKept) pf_.Time().StartLook(StopEffect(copy, row.lifetime));
}

Routine UIManagerCS::StopEffect(SceneRef effect, float delay) {
    co_await pf_.Time().Wait(delay);
    if (effect) pf_.Scn().Destroy(effect);
}

Routine UIManagerCS::FireSupportExplosion(int cell) {
    AudioEffect("INCEXP");
    co_await pf_.Time().Wait(kIncomingSeconds);
    // No StopEffect is started for this copy, so its removal is not handled here.
    if (InGrid(cell)) PlaceOnHex(pf_.Scn(), Effects, kLargeExplosion, cell, kFireSupportHeight);
}

}  // namespace tf
