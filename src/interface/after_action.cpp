/*
 * Fills the end-of-battle screen from GameStats and the unit records, then adds a line for each
 * side 1 unit to the battle log. Small helpers turn the numbers into text, and EndBattle puts each
 * text into a scene object found by name. The result rests on the difference in victory points,
 * side 1 minus side 2.
 */
#include <cstdio>

#include "ambient/cursor.h"
#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "rules/action_manager.h"

namespace tf {

namespace {

// A name the scene lacks, or an object without text, is passed over, so the other lines of the
// screen are still filled.
void SetNamedText(Scene& s, const char* name, const std::string& text) {
    SceneObject* obj = s.Find(name);
    if (obj && obj->text) obj->text->text = text;
}

std::string ResultText(int score) {
    if (score > 0) return "Results: US Victory [ +" + std::to_string(score) + "] ";
    if (score == 0) return "Results: US . NVA-VC Draw [ - ]";
    // A negative score is turned round to show the winner's margin: 3 points against 8 gives -5
    // and reads "+5".
    return "Results: NVA-VC Victory [ +" + std::to_string(-score) + " ]";
}

// "US losses: 6 of 9 units (66%)": the men lost, of those the side fielded.
std::string LossText(AIManagerCS& ai, int side) {
    int counted = 0, lost = 0, active = 0;
    // The call returns the percentage and takes the three counts by name; active is needed for the
    // call but does not appear in the text.
    const int pct = ai.GetLossInfo(side, counted, lost, active);
    return std::string(side == 1 ? "US" : "NVA-VC") + " losses: " + std::to_string(lost) + " of " +
           std::to_string(counted) + (counted == 1 ? " unit (" : " units (") + std::to_string(pct) + "%)";
}

std::string ObjectiveText(ActionManagerCS& act) {
    const auto& gs = GameManagerCS::GameStats;
    const ObjectiveType& vo = gs.VicObj;
    const std::string head = "Objective: ";
    // With Cap below 0 there is no capture to report, so mission types 1 and 2 show an
    // exfiltration count instead: side 2's for type 1, side 1's for type 2.
    if (vo.Cap < 0) {
        if (gs.MissionType == 1) return head + " Exfiltrations: " + std::to_string(act.GetExfilCt(2));
        if (gs.MissionType == 2) return head + " Exfiltrations: " + std::to_string(act.GetExfilCt(1));
        return head + "N/A";
    }
    if (vo.Cap == 1) return head + " US Capture";
    if (vo.Cap == 2) return head + " NVA-VC Capture";
    if (vo.Cap == 0) {
        // An objective with Cap 0 reads differently by its type: type 2 was held, while 1, 3 and 4
        // were not taken. Other types leave the bare heading.
        if (vo.Typ == 1 || vo.Typ == 3 || vo.Typ == 4) return head + "Not Captured";
        if (vo.Typ == 2) return head + "Defended";
    }
    return head;
}

// One decimal, rounded, where std::to_string would print six: 1.26 becomes "1.3".
std::string Tenths(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string LuckText(const BattleTally& t) {
    return "Luck, aimed fire: US " + std::to_string(t.actualKills[1]) + " eliminated (" + Tenths(t.expectedKills[1]) +
           " expected), NVA-VC " + std::to_string(t.actualKills[2]) + " (" + Tenths(t.expectedKills[2]) + " expected)";
}

std::string Times(int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }

std::string EndedAs(const UnitType& u) {
    switch (u.Status) {
        case kReady: return "ready";
        case kPanicked: return "panicked";
        case kPinned: return "pinned";
        case kEliminated: return "eliminated";
        // Covers both negative values, -1 exfiltrated and -2 left without points.
        default: return "left the map";
    }
}

// One line of what a platoon unit did, for the battle log.
std::string UnitLine(const UnitType& u, const UnitTally& t) {
    return u.Name + ": " + Times(t.shots, "shot") + ", " + Times(t.hits, "hit") + ", " + std::to_string(t.kills) +
           " eliminated, " + Times(t.grenades, "grenade") + ", pinned " + std::to_string(t.pinned) + ", panicked " +
           std::to_string(t.panicked) + "; " + EndedAs(u) + " at the end";
}

}  // namespace

void UIManagerCS::EndBattle() {
    const auto& gs = GameManagerCS::GameStats;
    Scene& s = pf_.Scn();
    if (HandleCursor* cursor = HandleCursor::OnMainCamera(s)) cursor->SetDefault();
    if (BattleOver) BattleOver->SetActive(true);
    std::string l1, l2;
    SetNamedText(s, "Txt_AAR_MsnTyp", "Type: " + GeneralFunctions::GetMissionText(gs.MissionType, l1, l2));
    const int score = gs.VictoryPts[1] - gs.VictoryPts[2];
    AudioEffect(score > 0 ? "WIN" : "LOSS");
    SetNamedText(s, "Txt_AAR_MsnRes", ResultText(score));
    SetNamedText(s, "Txt_AAR_USLosses", LossText(AI(), 1));
    SetNamedText(s, "Txt_AAR_VCLosses", LossText(AI(), 2));
    SetNamedText(s, "Txt_AAR_ObjStatus", ObjectiveText(Actions()));
    SetNamedText(s, "Txt_AAR_Luck", LuckText(gs.Tally));
    KeepCareer(false);
    // What each unit of the platoon did goes to the end of the battle log.
    KeepLine("After action, by unit:");
    for (int u = 0; u < int(GameManagerCS::Units.size()); ++u) {
        const UnitType& unit = GameManagerCS::Units[u];
        if (unit.Side != 1) continue;
        // The tally shares the unit's index but may hold fewer entries than Units; a unit beyond
        // its end gets a tally of zeros instead of a read past the vector.
        KeepLine(UnitLine(unit, u < int(gs.Tally.units.size()) ? gs.Tally.units[u] : UnitTally{}));
    }
}

}  // namespace tf
