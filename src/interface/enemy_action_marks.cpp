/*
 * Finds out what the AI side's units did in the latest pulse by comparing each with a snapshot
 * from the look before, and shows it with marks, log lines and the camera. Update ages the marks,
 * compares, renews the snapshots and then may move the camera; Watch decides what the player could
 * see, and Mark lights a marker and chooses the hex to follow. The snapshots are renewed at each
 * look, watched or not, or an old difference would later pass for an action.
 */
#include "interface/enemy_action_marks.h"

#include "camera/camera_aim.h"
#include "core/game_manager.h"
#include "core/record_lookup.h"
#include "interface/follow_action.h"
#include "interface/log_panel.h"
#include "interface/ui_manager.h"
#include "map/map_functions.h"

namespace tf {

namespace {

using GM = GameManagerCS;

bool InBattle(const std::string& status) {
    return IsBattleUnderway(status) || status == kStatusOver;
}

// What the player may call the unit: an unidentified one gives away nothing but its side.
std::string Who(const UnitType& u) { return u.IsKnown ? u.Name : "An unknown NVA-VC unit"; }

// Names only the hexes that were in sight. It expects at least one end to be seen: with neither,
// the last line would still announce the unit and its hex.
std::string MoveLine(const UnitType& u, int from, bool fromSeen, int to, bool toSeen) {
    const std::string a = MapFunctions::GetHexRowColStr(from), b = MapFunctions::GetHexRowColStr(to);
    if (fromSeen && toSeen) return Who(u) + " moves from " + a + " to " + b + ".";
    if (fromSeen) return Who(u) + " moves out of sight from " + a + ".";
    return Who(u) + " comes into sight at " + b + ".";
}

}  // namespace

EnemyActionMarks::Seen EnemyActionMarks::Now(int udx) {
    const UnitType& u = GM::Units[udx];
    // The figure's pointer serves only as an identity to compare with the next look; it is not
    // followed.
    return Seen{u.UntObj.get(), u.Cell, u.TrnAct, u.Sighted && u.Status > 0};
}

void EnemyActionMarks::Update(float dt) {
    // Comes before the early return below, because marks run out with time even while the battle
    // stands still.
    Age(dt);
    followTo_ = -1;
    placed_.clear();
    // Units move and act only with the battle's changes.
    if (pf_.Time().Changes() == looked_) return;
    looked_ = pf_.Time().Changes();
    const auto& units = GM::Units;
    const GameStatsClass& gs = GM::GameStats;
    const int pulses = ui_.Game().pulseCount;
    if (!InBattle(gs.Status)) Forget();
    // Only a pulse acts: what changes between pulses (a checkpoint loaded) is no action.
    const bool watch = InBattle(gs.Status) && units.size() == seen_.size() && pulses != pulses_;
    for (int u = 0; watch && u < int(units.size()); ++u)
        if (units[u].Side == gs.AI_Sde) Watch(u, seen_[u]);
    // Resized only after the watching, which relies on the old size to notice that the list of
    // units has changed.
    seen_.resize(units.size());
    for (int u = 0; u < int(units.size()); ++u) seen_[u] = Now(u);
    pulses_ = pulses;
    if (followTo_ < 0 || !follow || !follow->On()) return;
    const Vec3 place = MapFunctions::GetHexPosVec(followTo_);
    if (!IsPlaceOnScreen(pf_, place)) MoveCameraToPlace(pf_, place);
}

void EnemyActionMarks::Watch(int udx, const Seen& before) {
    const UnitType& u = GM::Units[udx];
    const Seen now = Now(udx);
    // A figure made afresh (a loaded battle) or gone (a unit out of play) did nothing to see.
    if (u.Status <= 0 || !now.figure || now.figure != before.figure || !HexAt(before.cell) || !HexAt(now.cell))
        return;
    // The move is tested first, so a unit that both changed hex and used its action gets the
    // movement marks and no ActedAt.
    if (now.cell != before.cell) {
        if (!before.sighted && !now.sighted) return;
        if (before.sighted) Mark(ActionMark::LeftFrom, before.cell);
        if (now.sighted) Mark(ActionMark::Reached, now.cell);
        if (log) log->Note(MoveLine(u, before.cell, before.sighted, now.cell, now.sighted));
    } else if (now.acted && !before.acted && (before.sighted || now.sighted)) {
        Mark(ActionMark::ActedAt, now.cell);
    }
}

void EnemyActionMarks::Mark(ActionMark kind, int cell) {
    const int k = int(kind);
    std::vector<Shown>& shown = shown_[k];
    shown.resize(marks[k].size());
    // With no marker objects of this kind it stops here, and the camera is given no hex either.
    if (shown.empty()) return;
    // Picks the slot with the least time left, the lowest on a tie: 1.2, 0 and 0.4 give slot 1.
    // When all are lit, the oldest mark gives way.
    size_t slot = 0;
    for (size_t i = 1; i < shown.size(); ++i)
        if (shown[i].left < shown[slot].left) slot = i;
    shown[slot] = Shown{cell, kShownSeconds};
    lit_ = true;
    placed_.push_back({kind, cell});
    if (const SceneRef& m = marks[k][slot]) {
        m->SetWorldPosition(MapFunctions::GetHexPosVec(cell));
        m->SetActive(true);
    }
    // The camera goes where the unit went or acted, else where it was last seen.
    if (kind != ActionMark::LeftFrom || followTo_ < 0) followTo_ = cell;
}

void EnemyActionMarks::Age(float dt) {
    if (!lit_) return;
    // Worked out again in the loop; once no mark has time left it stays false, and later frames
    // skip the loop until Mark sets it.
    lit_ = false;
    for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < shown_[k].size(); ++i) {
            Shown& s = shown_[k][i];
            if (s.left <= 0) continue;
            s.left -= dt;
            if (s.left <= 0 && i < marks[k].size() && marks[k][i]) marks[k][i]->SetActive(false);
            lit_ = lit_ || s.left > 0;
        }
}

void EnemyActionMarks::Forget() {
    for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < shown_[k].size(); ++i) {
            // A time of 0 also takes the hex out of Marked. lit_ may stay true here; the next Age
            // finds nothing running and clears it.
            shown_[k][i].left = 0;
            if (i < marks[k].size() && marks[k][i]) marks[k][i]->SetActive(false);
        }
}

std::vector<int> EnemyActionMarks::Marked(ActionMark kind) const {
    std::vector<int> out;
    for (const Shown& s : shown_[int(kind)])
        if (s.left > 0) out.push_back(s.cell);
    return out;
}

}  // namespace tf
