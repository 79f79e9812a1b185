#include "ambient/cursor.h"
#include "ambient/text_fader.h"
#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"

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

}  // namespace

void UIManagerCS::AddToReport(const std::string& text, bool add) {
    reportHistory_.push_back(text);
    auto& gs = GameManagerCS::GameStats;
    if (gs.RptDelay > 0) {
        gs.RptQue.push_back(text);
        return;
    }
    ShowLine(*this, text);
}

void UIManagerCS::ReportAtOnce(const std::string& text) {
    reportHistory_.push_back(text);
    ShowLine(*this, text);
}

void UIManagerCS::CheckReport() {
    auto& gs = GameManagerCS::GameStats;
    if (gs.RptQue.empty()) {
        gs.RptDelay = 0;
        return;
    }
    if (gs.RptDelay > 0) {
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
    const std::string text = "US Turn: " + std::to_string(GameManagerCS::GameStats.CurTurn);
    if (rptMsg) AddToReport(text, false);
    PlayClip(kTurnClip, 0.5f);
    ShowBanner(TurnFader, outOfPointsOnBanner_ ? std::string(kOutOfPoints) + "\n" + text : text);
    endTurnPressed_ = outOfPointsNoted_ = outOfPointsOnBanner_ = false;
    if (kEndTurnButton < int(CmdButtons.size()) && CmdButtons[kEndTurnButton] && CmdButtons[kEndTurnButton]->button)
        CmdButtons[kEndTurnButton]->button->interactable = true;
}

void UIManagerCS::PlayerOutOfPoints(bool turnEndsNow) {
    if (outOfPointsNoted_) return;
    outOfPointsNoted_ = true;
    if (endTurnPressed_) return;
    if (turnEndsNow)
        outOfPointsOnBanner_ = true;
    else
        ShowBanner(TurnFader, kOutOfPoints);
}

void UIManagerCS::IntroReport() {
    std::string l1, l2;
    AddToReport("", false);
    AddToReport("Tanglefire: VIETNAM", false);
    AddToReport(GeneralFunctions::GetMissionText(GameManagerCS::GameStats.MissionType, l1, l2), false);
    TurnMessage(true);
}

void UIManagerCS::SetAITurn(bool status) {
    if (!status) return;
    GameManagerCS::GameStats.Status = kStatusAI;
    if (HandleCursor* cursor = HandleCursor::OnMainCamera(pf_.Scn())) cursor->SetWait();
    DisplayGameInfo();
    SetHotHex(-1);
    KillButtons();
}

}  // namespace tf
