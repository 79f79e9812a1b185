#include "content/textures.h"

#include <map>

#include "content/palette.h"
#include "content/texture_library.h"

namespace tf::content {

namespace {

const char* const kTerrainNames[] = {"ter_clear", "ter_jungle", "ter_trail", "ter_stream", "ter_grass", "ter_dense"};

const char* const kFaceNames[] = {"face_us",  "face_vc",  "face_m16", "face_ak47", "face_m60", "face_rpd",
                                  "face_m79", "face_rpg", "face_sgn", "face_sks",  "face_car15"};

// Models coloured from the shared palette.
const char* const kPaletteKinds[] = {
    "palette",   "tree",      "move",      "position",      "claymore",    "vcmine",      "marker",
    "barricade", "huey",      "tunnel",    "rubble",        "rubble_barricade", "fx_muzzle", "fx_dust",
    "fx_expl_s", "fx_expl_l", "fx_smoke_us", "fx_smoke_vc", "fx_blood",    "marker_hot",  "marker_action",
    "marker_target", "rain",
};

struct Library {
    std::map<std::string, TextureImage> pictures;
    std::map<std::string, std::string> sameAs;  // names that show another picture
};

Library PaintAll() {
    Library lib;
    auto& p = lib.pictures;
    for (int t = 0; t < 6; ++t) p[kTerrainNames[t]] = PaintTerrain(t);
    for (int w = 0; w < 11; ++w) p[kFaceNames[w]] = PaintFace(w);
    const char* plates[] = {"base_ready", "base_spent", "base_nocmd"};
    for (int s = 0; s < 3; ++s) p[plates[s]] = PaintBasePlate(s);
    for (const char* b : {"HQ", "PIN", "PANIC", "XKNOWN", "DECOY"}) p[std::string("badge_") + b] = PaintBadge(b);
    const char* missions[] = {"msn_default", "msn_huey", "msn_tunnel"};
    for (int m = 0; m < 3; ++m) p[missions[m]] = PaintMissionPicture(m);
    p["icon_leader"] = PaintLeaderIcon();
    p["icon_radio"] = PaintRadioIcon();
    p["panel"] = PaintPanel();
    p["recon_view"] = PaintReconView();
    p["flag_us"] = PaintFlag(true);
    p["flag_vc"] = PaintFlag(false);
    p["tiger"] = PaintTiger();
    p["palette"] = PaintPalette();
    for (const char* kind : kPaletteKinds) lib.sameAs[kind] = "palette";
    lib.sameAs["hex"] = "ter_clear";
    lib.sameAs["counter"] = "face_us";
    lib.sameAs["base"] = "base_ready";
    lib.sameAs["badge"] = "badge_XKNOWN";
    return lib;
}

}  // namespace

const TextureImage* FindTexture(const std::string& name) {
    // Painted once, on first use, and never changed after.
    static const Library lib = PaintAll();
    auto same = lib.sameAs.find(name);
    auto it = lib.pictures.find(same != lib.sameAs.end() ? same->second : name);
    return it != lib.pictures.end() ? &it->second : nullptr;
}

std::string TerrainTextureName(int terCode) { return kTerrainNames[terCode >= 0 && terCode < 6 ? terCode : 0]; }

}  // namespace tf::content
