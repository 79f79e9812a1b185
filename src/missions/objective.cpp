/*
 * Places the battle's one objective: chooses its text and marker by type, puts the marker in the
 * scene, records the objective in the shared VicObj and credits its value. A later call overwrites
 * the record. An unknown type or absent marker template skips the scene object, but the hex, type
 * and value are still recorded.
 */
#include <string>

#include "core/game_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

// The tunnel entrance hides somewhere along the northern rows.
constexpr int kTunnelHexes[] = {1, 70, 44, 58, 62};

struct ObjectiveLook {
    int marker;       // index into the interface's marker templates
    float height;
    Vec3 rotation;
    std::string name;  // the objective's own text
    bool shown;
};

// Returns false for an unknown type and leaves look unfilled, so the caller must not read it then.
bool LookFor(const std::string& typ, int plcSde, int val, bool setVis, ObjectiveLook& look) {
    const bool devShow = GameManagerCS::GameStats.DEV_ShowObjects;
    const std::string pts = std::to_string(val) + " Pts";
    if (typ == "FLAG") {
        const bool ours = plcSde == 1;
        // The US flag is always shown. The VC flag is placed inactive unless setVis or
        // DEV_ShowObjects is on.
        look = {ours ? 6 : 7, -0.12f, {}, (ours ? "US Camp " : "VC Camp ") + pts, setVis || ours || devShow};
        return true;
    }
    if (typ == "HUEY") {
        look = {8, 0.35f, {0, -130, 0}, "DarkHorse Bravo " + pts, true};
        return true;
    }
    if (typ == "TNL") {
        look = {9, 0.0f, {-90, -90, 0}, "VC Tunnel Entrance " + pts, setVis || devShow};
        return true;
    }
    return false;
}

}  // namespace

void GameManagerCS::PlaceObjective(const std::string& typ, int cell, int plcSde, int val, int capTyp, bool setVis,
                                   bool setVal) {
    ObjectiveType& obj = GameStats.VicObj;
    // The hex has to be settled here, before the marker position, its name and obj.Hex are taken
    // from it.
    if (typ == "TNL" && cell < 0) cell = kTunnelHexes[Pf().Rng().Range(0, 5)];

    ObjectiveLook look;
    if (LookFor(typ, plcSde, val, setVis, look)) {
        obj.Name = look.name;
        const auto& marks = View()->MarkerTemplates();
        if (look.marker < int(marks.size()) && marks[look.marker]) {
            Vec3 pos = MapFunctions::GetHexPosVec(cell);
            pos.y = look.height;
            SceneRef m = Pf().Scn().Instantiate(*marks[look.marker], pos, look.rotation, MapObjects.get());
            m->name = "Hex " + std::to_string(cell) + (typ == "FLAG" ? std::string(" Objective") : obj.Name);
            m->SetActive(look.shown);
            obj.GmeObj = m;
        }
    }

    obj.Hex = cell;
    obj.Cap = 0;
    obj.Typ = capTyp;
    obj.Val = val;

    // A camp starts in its holder's hands, so its value is already theirs.
    if (!setVal) return;
    // The capture type names the side that must take the camp, so the points go to the other one:
    // a US camp of type 2 worth 100 adds 100 to side 1. Types 3 and 4 credit nobody at the start.
    if (capTyp == 2) GameStats.VictoryPts[1] += val;
    if (capTyp == 1) GameStats.VictoryPts[2] += val;
}

}  // namespace tf
