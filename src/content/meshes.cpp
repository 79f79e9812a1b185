/*
 * Answers a mesh kind, given as a string, with a pointer to a ready model. The first call to
 * FindMesh builds the whole table and the fallback crate; later calls only search it. Callers
 * share these meshes rather than getting copies, and the pointers stay good until the program
 * shuts down.
 */
#include "content/meshes.h"

#include <map>

#include "content/mesh_builder.h"
#include "content/mesh_library.h"

namespace tf::content {

namespace {

// What shows for a kind we have no model for: a plain grey crate.
Mesh Crate() {
    MeshBuilder b;
    b.Box({0, 0.25f, 0}, {0.25f, 0.25f, 0.25f}, Paint::Ash);
    return b.Finish();
}

std::map<std::string, Mesh> BuildLibrary() {
    std::map<std::string, Mesh> lib;
    lib["hex"] = MakeHexTile();
    lib["tree"] = MakeTree();
    lib["counter"] = MakeCounter();
    lib["base"] = MakeBasePlate(40);         // the US plinth
    lib["base_square"] = MakeBasePlate(4);   // the NVA-VC plinth
    lib["badge"] = MakeBadge();
    lib["move"] = MakeMoveMarker();
    lib["position"] = MakeFoxhole();
    lib["claymore"] = MakeClaymore();
    lib["vcmine"] = MakeVcMine();
    lib["marker"] = MakeStake();
    lib["barricade"] = MakeBarricade();
    lib["flag_us"] = MakeFlag();
    // A full copy, so flag_us must be filled before it: reading it earlier through [] would insert
    // an empty mesh and copy that.
    lib["flag_vc"] = lib["flag_us"];  // the same pole; the pictures differ
    lib["huey"] = MakeHuey();
    lib["tunnel"] = MakeTunnel();
    lib["rubble"] = MakeRubble();
    lib["rubble_barricade"] = MakeBarricadeRubble();
    lib["fx_muzzle"] = MakeMuzzleFlash();
    lib["fx_dust"] = MakeDust();
    lib["fx_expl_s"] = MakeSmallExplosion();
    lib["fx_expl_l"] = MakeLargeExplosion();
    lib["fx_smoke_us"] = MakeSmoke(true);
    lib["fx_smoke_vc"] = MakeSmoke(false);
    lib["fx_blood"] = MakeBlood();
    lib["marker_hot"] = MakeHotMarker();
    lib["marker_action"] = MakeActionMarker();
    lib["marker_target"] = MakeTargetMarker();
    lib["marker_seen_from"] = MakeSeenMarker(0);
    lib["marker_seen_to"] = MakeSeenMarker(1);
    lib["marker_seen_at"] = MakeSeenMarker(2);
    lib["marker_objective"] = MakeObjectiveMarker();
    lib["marker_exit"] = MakeExitMarker(true);
    lib["marker_exit_enemy"] = MakeExitMarker(false);
    lib["tiger"] = MakeTiger();
    lib["rain"] = MakeRain();
    return lib;
}

}  // namespace

const Mesh* FindMesh(const std::string& kind) {
    // Built once, on first use, and never changed after.
    static const std::map<std::string, Mesh> lib = BuildLibrary();
    // Threads that arrive together on the first call wait for a single build, as the language
    // guards the initialisation of local statics.
    static const Mesh crate = Crate();
    auto it = lib.find(kind);
    return it != lib.end() ? &it->second : &crate;
}

}  // namespace tf::content
