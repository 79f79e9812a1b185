#include "interface/mission_marks.h"

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"
#include "opponent/ai_manager.h"

namespace tf {

namespace {

using GM = GameManagerCS;

constexpr int kSouth = 1, kNorth = 2;
constexpr int kBlockingForce = 1, kEvadeAndEscape = 2;

bool InBattle(const std::string& status) {
    return status == kStatusActive || status == kStatusAI || status == kStatusPaused || status == kStatusOver;
}

std::vector<int> Edge(int edge) {
    const auto& points = GM::MapExitPoints[edge];
    return std::vector<int>(points.begin(), points.end());
}

void Place(const SceneRef& mark, int cell) {
    if (!mark) return;
    const bool shown = cell >= 0 && cell < int(GM::Map.size());
    if (shown) mark->SetWorldPosition(MapFunctions::GetHexPosVec(cell));
    mark->SetActive(shown);
}

void PlaceAll(const std::vector<SceneRef>& marks, const std::vector<int>& cells) {
    for (size_t i = 0; i < marks.size(); ++i) Place(marks[i], i < cells.size() ? cells[i] : -1);
}

}  // namespace

int MissionMarks::ObjectiveHex() const {
    const GameStatsClass& gs = GM::GameStats;
    const ObjectiveType& obj = gs.VicObj;
    // A hidden objective (the enemy's camp, the tunnel) is marked once its own marker shows.
    if (!InBattle(gs.Status) || obj.Hex < 0 || !obj.GmeObj || !obj.GmeObj->activeSelf()) return -1;
    return obj.Hex;
}

std::vector<int> MissionMarks::OurExits() const {
    const GameStatsClass& gs = GM::GameStats;
    if (!InBattle(gs.Status)) return {};
    if (gs.MissionType == kEvadeAndEscape) return Edge(kNorth);
    // Elsewhere the platoon leaves by its own southern edge once it has lost more than its break point.
    int tot = 0, lost = 0, active = 0;
    if (ui_.AI().GetLossInfo(1, tot, lost, active) > gs.MrlBrkPt[1]) return Edge(kSouth);
    return {};
}

std::vector<int> MissionMarks::TheirExits() const {
    const GameStatsClass& gs = GM::GameStats;
    if (!InBattle(gs.Status) || gs.MissionType != kBlockingForce) return {};
    // Where the platoon's own way home is open too, its mark is the one shown.
    return OurExits().empty() ? Edge(kSouth) : std::vector<int>{};
}

// The marks follow only the battle.
void MissionMarks::Update(float) {
    const uint64_t changes = ui_.Pf().Time().Changes();
    if (changes == seen_) return;
    seen_ = changes;
    Place(objective, ObjectiveHex());
    PlaceAll(ours, OurExits());
    PlaceAll(theirs, TheirExits());
}

}  // namespace tf
