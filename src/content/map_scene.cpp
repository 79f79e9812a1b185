/*
 * Builds the objects of the battle map in the scene and leaves references to them in gm and ui.
 * Hex tiles are cloned from a template and placed at once, while units, trees, board markers and
 * effects stay as templates to be cloned later. Position in the lists carries meaning: a cell
 * number is its tile's index in gm.Hexes, and a marker is picked by its row in the table. Things
 * that show only at times, such as the tiger, the rain and the objects from MakeMarker, are
 * created here but start inactive.
 */
#include "camera/zcam.h"
#include "content/battle_map.h"
#include "content/mesh_library.h"
#include "content/scene_builder.h"
#include "content/texture_library.h"
#include "core/game_manager.h"
#include "interface/map_cell.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf::content {

namespace {

// Side 1 takes the first look and any other value the second, so the side number is not checked.
SceneRef MakeUnitTemplate(Scene& scene, const std::string& name, int side) {
    SceneRef t = MakeTemplate(scene, name, "counter");
    t->visual->texture = side == 1 ? "face_us" : "face_vc";
    SceneRef base = scene.Create("_Base", t.get());
    base->visual = std::make_unique<Visual>();
    // Each side stands on a plinth of its own shape, read without its colours.
    base->visual->mesh = side == 1 ? "base" : "base_square";
    base->visual->texture = side == 1 ? "base_ready" : "base_spent";
    // Badges are all built now and left inactive, so showing one means switching on the child of
    // that name. The texture is the same name behind "badge_", so a new entry in kBadgeNames needs
    // a picture to match.
    for (const char* badge : kBadgeNames) {
        SceneRef b = scene.Create(badge, t.get());
        b->visual = std::make_unique<Visual>();
        b->visual->mesh = "badge";
        b->visual->texture = std::string("badge_") + badge;
        b->SetActive(false);
    }
    return t;
}

SceneRef MakeMarker(Scene& scene, const std::string& name, const std::string& mesh) {
    SceneRef m = scene.Create(name);
    m->visual = std::make_unique<Visual>();
    m->visual->mesh = mesh;
    m->SetActive(false);
    return m;
}

void BuildHexGrid(Platform& pf, GameManagerCS& gm) {
    Scene& s = pf.Scn();
    gm.HexGrid = s.Create("HexGrid");
    gm.Hex = MakeTemplate(s, "Hex", "hex");
    // The component goes on the template before the loop, because each clone is asked for its
    // MapCell and the result is used without a null check.
    gm.Hex->AddComponent<MapCell>(pf);
    // Emptied first so that the pushes below put cell n at index n, from 0 to 575.
    gm.Hexes.clear();
    for (int cell = 0; cell < 576; ++cell) {
        // The angles equal kLaidFlat in mesh_builder.h. A tile mesh must be finished for that same
        // turn to lie level, so change both together.
        SceneRef h = s.Instantiate(*gm.Hex, MapFunctions::GetHexPosVec(cell), {-90, 90, 0}, gm.HexGrid.get());
        h->name = " (" + std::to_string(cell) + ") " + MapFunctions::GetHexRowColStr(cell);
        auto* mc = h->GetComponent<MapCell>();
        mc->Cell = cell;
        mc->Type = BaseTerrain(cell);
        gm.Hexes.push_back(h);
    }
}

void BuildTemplates(Platform& pf, GameManagerCS& gm, UIManagerCS& ui) {
    Scene& s = pf.Scn();
    gm.MapItems = {MakeTemplate(s, "Tree", "tree")};
    // Side 1 sits at index 0 and side 2 at index 1.
    gm.UnitTemplates = {MakeUnitTemplate(s, "US Unit", 1), MakeUnitTemplate(s, "VC Unit", 2)};
    gm.ForceTextures = {"face_us", "face_vc", "face_m16", "face_ak47", "face_m60", "face_rpd",
                        "face_m79", "face_rpg", "face_sgn", "face_sks", "face_car15"};
    gm.BaseTextures = {"base_ready", "base_spent", "base_nocmd"};
    // Marker templates by index: the rules place them through GetHexObject and PlaceObjective.
    const char* markers[][2] = {
        {"Move Marker", "move"},     {"IP", "position"},          {"Claymore", "claymore"},
        {"VC Mine", "vcmine"},       {"Marker", "marker"},        {"Barricade", "barricade"},
        {"US Flag", "flag_us"},      {"VC Flag", "flag_vc"},      {"Huey", "huey"},
        {"Tunnel", "tunnel"},        {"IP Rubble", "rubble"},     {"Barricade Rubble", "rubble_barricade"},
    };
    // After the clear, a template's index is its row above: "Move Marker" is 0, "VC Mine" 3 and
    // "Barricade Rubble" 11. Add new rows at the end, since one put in between shifts all that
    // follow.
    ui.HexMrkrs.clear();
    for (auto& m : markers) ui.HexMrkrs.push_back(MakeTemplate(s, m[0], m[1]));
    const char* effects[][2] = {
        {"Muzzle Flash", "fx_muzzle"}, {"Target Dust", "fx_dust"}, {"Small Explosion", "fx_expl_s"},
        {"Large Explosion", "fx_expl_l"}, {"US Smoke", "fx_smoke_us"}, {"VC Smoke", "fx_smoke_vc"},
        {"Blood Spatter", "fx_blood"},
    };
    ui.Effects.clear();
    for (auto& e : effects) ui.Effects.push_back(MakeTemplate(s, e[0], e[1]));
}

}  // namespace

void BuildMapScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui) {
    Scene& s = pf.Scn();
    BuildHexGrid(pf, gm);
    BuildTemplates(pf, gm, ui);
    gm.MapObjects = s.Create("MapObjects");
    gm.MapJungle = s.Create("MapJungle");
    gm.USForcesBox = s.Create("USForcesBox");
    gm.NVAForcesBox = s.Create("NVAForcesBox");
    ui.MapObjBox = s.Create("MapObjBox");
    ui.MoveOverlay = s.Create("MoveOverlay");
    ui.HotHex = MakeMarker(s, "HotHexMarker", "marker_hot");
    ui.ActHex = MakeMarker(s, "ActHexMarker", "marker_action");
    ui.TrgHex = MakeMarker(s, "TrgHexMarker", "marker_target");
    gm.TheTiger = s.Create("TheTiger");
    gm.TheTiger->visual = std::make_unique<Visual>();
    gm.TheTiger->visual->mesh = "tiger";
    gm.TheTiger->animator = std::make_unique<Animator>();
    gm.TheTiger->SetActive(false);
    gm.TheRain = s.Create("TheRain");
    gm.TheRain->visual = std::make_unique<Visual>();
    gm.TheRain->visual->mesh = "rain";
    gm.TheRain->SetActive(false);
    ui.mnCam = s.Create("Main Camera");
    ui.mnCam->camera = std::make_unique<CameraPart>();
    // Tipped down far enough that the whole field shows from the start view.
    ui.mnCam->rotation = {50, 0, 0};
    ZCam& view = ui.mnCam->AddComponent<ZCam>(pf);
    // Rotation and label height are both set before InitCameraPosition, so that it starts from the
    // final values.
    view.labelHeight = CounterLetteringHeight();
    view.InitCameraPosition();
    // The recon view looks from its own camera, switched on only while a recon lasts.
    SceneRef recon = s.Create("Recon Camera");
    recon->camera = std::make_unique<CameraPart>();
    recon->camera->enabled = false;
    // The main camera comes first. No field of gm or ui receives the recon camera here, so later
    // code has to reach it through this list or by its name.
    s.cameras = {ui.mnCam, recon};
}

}  // namespace tf::content
