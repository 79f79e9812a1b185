/*
 * Writes the battle's counters and mission texts into the information panels, reading the game
 * statistics and changing none of them. DisplayGameInfo refreshes the whole panel, while
 * SetMissionText shows a given mission with its two situation lines. Panel objects that are not
 * there are skipped.
 */
#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

void SetText(const SceneRef& obj, const std::string& text) {
    if (obj && obj->text) obj->text->text = text;
}

std::string PointsOrX(int pts) { return pts > 0 ? std::to_string(pts) : "X"; }

// 7 gives "07", 12 gives "12", and 0 or less gives "X".
std::string TwoDigitsOrX(int pts) {
    if (pts <= 0) return "X";
    return (pts <= 9 ? "0" : "") + std::to_string(pts);
}

int MissionIconFor(int msnTyp) {
    if (msnTyp == 5) return 1;
    if (msnTyp == 6) return 2;
    return 0;
}

}  // namespace

void UIManagerCS::DisplayGameInfo() {
    const auto& gs = GameManagerCS::GameStats;
    const int icon = MissionIconFor(gs.MissionType);
    if (MsnIcon && MsnIcon->image && icon < int(MsnIcons.size())) MsnIcon->image->picture = MsnIcons[icon];
    // The call needs both strings, but only the returned title is shown here.
    std::string l1, l2;
    SetText(GPnl_Msn, "// Mission: " + GeneralFunctions::GetMissionText(gs.MissionType, l1, l2));
    SetText(GPnl_Cmnd, "// Bravo Co 1st Plt Cmnd Pts:" + PointsOrX(gs.CurCmndPts[1]));
    SetText(GPnl_Turn, "// Turn: " + std::to_string(gs.CurTurn) + "/" +
                           (gs.MaxTurn > 0 ? std::to_string(gs.MaxTurn) : std::string("?")));
    // May be negative: 3 points against 5 shows -2.
    SetText(GPnl_Score, "// Score: " + std::to_string(gs.VictoryPts[1] - gs.VictoryPts[2]));
    SetText(GPnl_FirePts, "// Fire Support Pts: " + TwoDigitsOrX(gs.CurFirePts[1]));
}

void UIManagerCS::SetMissionText(int mdx) {
    std::string l1, l2;
    const std::string title = GeneralFunctions::GetMissionText(mdx, l1, l2);
    SetText(GPnl_Msn, "Mission: " + title);
    SetText(SPnl_MsnSitRep, "// " + l1 + "\n// " + l2);
}

}  // namespace tf
