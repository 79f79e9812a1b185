/*
 * Feeds battle messages to two places: the kept history in RptTxt, saved with the battle, and the
 * on-screen report line, where RptQue holds what waits and RptDelay times the line showing.
 * AddToReport fills them, and CheckReport, which takes one frame's time off per call, moves the
 * queue on. The turn banner shares its flags between TurnMessage, which clears them, and
 * PlayerOutOfPoints, which sets them.
 */
#include "ambient/cursor.h"
#include "ambient/text_fader.h"
#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/report_history.h"
#include "interface/ui_manager.h"
#include "storage/checkpoint_keys.h"

namespace tf {

namespace {

// Each line stays up at least this long while others wait behind it.
constexpr float kLineSeconds = 1.0f;
constexpr int kTurnClip = 2;
constexpr int kEndTurnButton = 10;

void ShowLine(UIManagerCS& ui, const std::string& text) {
    if (ui.ReportObj && ui.ReportObj->text) ui.ReportObj->text->text = "// " + text;
    GameManagerCS::GameStats.RptDelay = kLineSeconds;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test comes first, because the unsigned subtraction would wrap for a shorter string.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The selected platoon unit's shot, whose odds the player saw before pressing.
bool IsPlatoonShot(const std::string& line) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    const int hot = gs.HotUnit;
    if (gs.HotSide != 1 || hot < 0 || hot >= int(GameManagerCS::Units.size())) return false;
    // The " [" after the name keeps one unit's name from matching a longer name that begins with
    // it.
    return EndsWith(line, " opens fire...") && line.rfind(GameManagerCS::Units[hot].Name + " [", 0) == 0;
}

}  // namespace

void UIManagerCS::KeepLine(const std::string& line) {
    auto& gs = GameManagerCS::GameStats;
    KeepReportLine(gs.RptTxt, line, gs.CurTurn, checkpoint::kMaxReportLines);
}

void UIManagerCS::RestoreReport() {
    auto& gs = GameManagerCS::GameStats;
    ++reportEpoch_;
    // A battle kept as its turn began, before the turn's line: the line the player saw next.
    KeepLine(TurnLine(gs.CurTurn));
    // Lines still queued belong to the battle before the load, so they are dropped before the
    // restored line is shown.
    gs.RptQue.clear();
    ShowLine(*this, LatestReportLine(gs.RptTxt));
    // ShowLine has just started the one-second hold; clearing it lets the next report appear at
    // once.
    gs.RptDelay = 0;
}

void UIManagerCS::AddToReport(const std::string& text, bool add) {
    reportHistory_.push_back(text);
    if (add) {
        KeepLine(text);
        // The odds follow their shot's line in the history only; they are not queued for the
        // screen.
        if (!oddsShown_.empty() && IsPlatoonShot(text)) KeepLine(OddsLine(oddsShown_));
    }
    auto& gs = GameManagerCS::GameStats;
    // Behind any line still waiting, even in the frame its wait ran out: the report keeps the order
    // things happened in.
    if (gs.RptDelay > 0 || !gs.RptQue.empty()) {
        gs.RptQue.push_back(text);
        return;
    }
    ShowLine(*this, text);
}

// Skips the queue and the kept history. Lines already waiting stay queued and wait a full second
// more behind this one.
void UIManagerCS::ReportAtOnce(const std::string& text) {
    reportHistory_.push_back(text);
    ShowLine(*this, text);
}

void UIManagerCS::CheckReport() {
    auto& gs = GameManagerCS::GameStats;
    if (gs.RptQue.empty()) {
        // The minimum time holds only while something waits, so a lone line can be replaced early.
        gs.RptDelay = 0;
        return;
    }
    if (gs.RptDelay > 0) {
        // The call in which the time runs out shows nothing new; the next line comes up on the
        // following call.
        gs.RptDelay -= pf_.Time().DeltaTime();
        return;
    }
    std::string next = gs.RptQue.front();
    gs.RptQue.erase(gs.RptQue.begin());
    ShowLine(*this, next);
}

namespace {
constexpr const char* kOutOfPoints = "No command points left";

void ShowBanner(const SceneRef& fader, const std::string& text) {
    if (!fader) return;
    if (fader->text) fader->text->text = text;
    if (auto* fade = fader->GetComponent<FadeIt>()) fade->StartFade();
}
}  // namespace

void UIManagerCS::TurnMessage(bool rptMsg) {
    const std::string text = TurnLine(GameManagerCS::GameStats.CurTurn);
    if (rptMsg) {
        AddToReport(text, false);
        // Kept separately from showing it; KeepReportLine ignores the line if this turn already
        // has one.
        KeepLine(text);
    }
    PlayClip(kTurnClip, 0.5f);
    ShowBanner(TurnFader, outOfPointsOnBanner_ ? std::string(kOutOfPoints) + "\n" + text : text);
    // Cleared only after the banner above has read outOfPointsOnBanner_; from here the new turn
    // can give its own notice.
    endTurnPressed_ = outOfPointsNoted_ = outOfPointsOnBanner_ = false;
    if (kEndTurnButton < int(CmdButtons.size()) && CmdButtons[kEndTurnButton] && CmdButtons[kEndTurnButton]->button)
        CmdButtons[kEndTurnButton]->button->interactable = true;
}

void UIManagerCS::PlayerOutOfPoints(bool turnEndsNow) {
    // One notice a turn, however often this is called. If End Turn was already pressed, it is
    // marked as noted but not shown.
    if (outOfPointsNoted_) return;
    outOfPointsNoted_ = true;
    if (endTurnPressed_) return;
    if (turnEndsNow)
        outOfPointsOnBanner_ = true;
    else
        ShowBanner(TurnFader, kOutOfPoints);
}

void UIManagerCS::IntroReport() {
    // A new battle's history begins here.
    GameManagerCS::GameStats.RptTxt.clear();
    ++reportEpoch_;
    std::string l1, l2;
    // These three lines are shown but not kept, so the new history opens with the turn line from
    // TurnMessage.
    AddToReport("", false);
    AddToReport("Tanglefire: VIETNAM", false);
    AddToReport(GeneralFunctions::GetMissionText(GameManagerCS::GameStats.MissionType, l1, l2), false);
    TurnMessage(true);
}

void UIManagerCS::SetAITurn(bool status) {
    // Only the start of the AI's turn is handled here; false changes nothing.
    if (!status) return;
    GameManagerCS::GameStats.Status = kStatusAI;
    if (HandleCursor* cursor = HandleCursor::OnMainCamera(pf_.Scn())) cursor->SetWait();
    DisplayGameInfo();
    SetHotHex(-1);
    KillButtons();
}

}  // namespace tf
