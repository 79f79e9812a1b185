/*
 * Ties picture names to painter functions and keeps each painted image until it is released. A
 * requested name goes through the alias table first and then to the picture's entry, whose painter
 * runs under that entry's own lock. Two threads can therefore paint different pictures at once,
 * while a second request for the same picture waits for the first. The tables themselves are read
 * without a lock, which works because nothing is added to them once the first call has built them.
 */
#include "content/textures.h"

#include <functional>
#include <map>
#include <mutex>

#include "content/palette.h"
#include "content/texture_library.h"

namespace tf::content {

namespace {

// Indexed by terrain code, both for the painter in Fill and for TerrainTextureName, so the order
// must stay in step with PaintTerrain.
const char* const kTerrainNames[] = {"ter_clear", "ter_jungle", "ter_trail", "ter_stream", "ter_grass", "ter_dense"};

const char* const kFaceNames[] = {"face_us",  "face_vc",  "face_m16", "face_ak47", "face_m60", "face_rpd",
                                  "face_m79", "face_rpg", "face_sgn", "face_sks",  "face_car15"};

// Models coloured from the shared palette.
const char* const kPaletteKinds[] = {
    "palette",   "tree",      "move",      "position",      "claymore",    "vcmine",      "marker",
    "barricade", "huey",      "tunnel",    "rubble",        "rubble_barricade", "fx_muzzle", "fx_dust",
    "fx_expl_s", "fx_expl_l", "fx_smoke_us", "fx_smoke_vc", "fx_blood",    "marker_hot",  "marker_action",
    "marker_target", "rain", "marker_seen_from", "marker_seen_to", "marker_seen_at", "marker_objective",
    "marker_exit", "marker_exit_enemy",
};

// One picture: painted when first asked for, by whichever thread asks first; its pixels may be
// let go once the renderer holds its own copy, and are painted again, the same, if asked for later.
struct Picture {
    std::function<TextureImage()> paint;
    std::mutex lock;
    // After a release, painted is false and released true; that pair tells a picture let go from
    // one never asked for.
    bool painted = false, released = false;
    TextureImage image;
};

struct Library {
    // Picture holds a mutex and cannot be copied or moved, so entries are created in place. Map
    // nodes keep their address, which keeps the pointers handed out by FindTexture good.
    std::map<std::string, Picture> pictures;
    std::map<std::string, std::string> sameAs;  // names that show another picture
};

void Fill(Library& lib) {
    auto add = [&lib](const std::string& name, std::function<TextureImage()> paint) {
        lib.pictures[name].paint = std::move(paint);
    };
    for (int t = 0; t < 6; ++t) add(kTerrainNames[t], [t] { return PaintTerrain(t); });
    for (int w = 0; w < 11; ++w) add(kFaceNames[w], [w] { return PaintFace(w); });
    const char* plates[] = {"base_ready", "base_spent", "base_nocmd"};
    for (int s = 0; s < 3; ++s) add(plates[s], [s] { return PaintBasePlate(s); });
    for (const char* b : kBadgeNames)
        add(std::string("badge_") + b, [b] { return PaintBadge(b); });
    const char* missions[] = {"msn_default", "msn_huey", "msn_tunnel"};
    for (int m = 0; m < 3; ++m) add(missions[m], [m] { return PaintMissionPicture(m); });
    add("icon_leader", PaintLeaderIcon);
    add("icon_radio", PaintRadioIcon);
    add("panel", PaintPanel);
    add("recon_view", PaintReconView);
    add("flag_us", [] { return PaintFlag(true); });
    add("flag_vc", [] { return PaintFlag(false); });
    add("tiger", PaintTiger);
    add("palette", PaintPalette);
    // Aliases are followed one step only, so the target must be a painted picture's own name. The
    // entry from "palette" to itself is harmless for that reason.
    for (const char* kind : kPaletteKinds) lib.sameAs[kind] = "palette";
    lib.sameAs["hex"] = "ter_clear";
    lib.sameAs["counter"] = "face_us";
    lib.sameAs["base"] = "base_ready";
    lib.sameAs["base_square"] = "base_spent";
    lib.sameAs["badge"] = "badge_XKNOWN";
}

Library& Pictures() {
    // The table is made once; only the pixels of its entries come and go.
    static Library lib = [] {
        Library l;
        Fill(l);
        return l;
    }();
    return lib;
}

Picture* Find(const std::string& name) {
    Library& lib = Pictures();
    auto same = lib.sameAs.find(name);
    auto it = lib.pictures.find(same != lib.sameAs.end() ? same->second : name);
    return it != lib.pictures.end() ? &it->second : nullptr;
}

}  // namespace

// The lock covers the painting, not the caller's later reading, so the pixels must not be in use
// when the picture is released.
const TextureImage* FindTexture(const std::string& name) {
    Picture* p = Find(name);
    if (!p) return nullptr;
    std::lock_guard<std::mutex> hold(p->lock);
    if (!p->painted) {
        p->image = p->paint();
        p->painted = true;
        p->released = false;
    }
    return &p->image;
}

std::string TextureKey(const std::string& name) {
    Library& lib = Pictures();
    auto same = lib.sameAs.find(name);
    const std::string& key = same != lib.sameAs.end() ? same->second : name;
    return lib.pictures.count(key) ? key : std::string();
}

// Aliases share one entry: releasing "huey" also empties "palette" and every other name that shows
// it.
void ReleaseTexture(const std::string& name) {
    Picture* p = Find(name);
    if (!p) return;
    std::lock_guard<std::mutex> hold(p->lock);
    // Only the contents are replaced, so earlier pointers now see a 0 by 0 image until the next
    // FindTexture.
    p->image = TextureImage{};
    p->painted = false;
    p->released = true;
}

void PaintTextureAhead(const std::string& name) {
    Picture* p = Find(name);
    if (!p) return;
    std::lock_guard<std::mutex> hold(p->lock);
    // Without the released test, a late call from a background thread would bring back pixels that
    // had just been let go.
    if (p->painted || p->released) return;
    p->image = p->paint();
    p->painted = true;
}

std::vector<std::string> TextureNames() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : Pictures().pictures) names.push_back(name);
    return names;
}

std::string TerrainTextureName(int terCode) { return kTerrainNames[terCode >= 0 && terCode < 6 ? terCode : 0]; }

}  // namespace tf::content
