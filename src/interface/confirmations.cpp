#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {

constexpr const char* kQuitQuestion = "Quit the battle? Continue on the start screen brings it back.";

void SetText(Scene& s, const char* name, const std::string& text) {
    if (SceneObject* o = s.Find(name); o && o->text) o->text->text = text;
}

void ShowButton(Scene& s, const char* name, bool on) {
    if (SceneObject* o = s.Find(name)) o->SetActive(on);
}

bool InBattle() { return IsBattleUnderway(GameManagerCS::GameStats.Status); }

// A side-1 unit on the map that has not yet acted this turn.
bool SomeUnitMayAct() {
    for (const UnitType& u : GameManagerCS::Units)
        if (u.Side == 1 && u.Status > 0 && u.Cell >= 0 && !u.TrnAct) return true;
    return false;
}

}  // namespace

bool UIManagerCS::IsAsking() const { return ConfirmBox && ConfirmBox->activeSelf(); }

void UIManagerCS::Ask(const std::string& question, std::function<void()> onYes, bool mayStopAsking) {
    if (!ConfirmBox) {
        onYes();
        return;
    }
    onYes_ = std::move(onYes);
    statusBeforeAsk_ = GameManagerCS::GameStats.Status;
    if (InBattle()) GameManagerCS::GameStats.Status = kStatusPaused;
    SetText(pf_.Scn(), "Txt_Confirm", question);
    ShowButton(pf_.Scn(), "Btn_ConfirmNeverAsk", mayStopAsking);
    ConfirmBox->SetActive(true);
}

void UIManagerCS::Answer(bool yes) {
    if (!IsAsking()) return;
    ConfirmBox->SetActive(false);
    GameManagerCS::GameStats.Status = statusBeforeAsk_;
    std::function<void()> step = std::move(onYes_);
    onYes_ = nullptr;
    if (yes && step) step();
}

void UIManagerCS::ConfirmYes() { Answer(true); }
void UIManagerCS::ConfirmNo() { Answer(false); }

void UIManagerCS::ConfirmNeverAsk() {
    if (!IsAsking()) return;
    IO().askEndTurn = false;
    IO().SaveEndTurnSetting();
    Answer(true);
}

void UIManagerCS::AskQuit() {
    if (IsAsking()) return;
    if (!InBattle()) {
        OnQuitGame();
        return;
    }
    Ask(kQuitQuestion, [this] { OnQuitGame(); }, false);
}

void UIManagerCS::AskEndTurn() {
    if (!IsCmndOpen() || IsAsking()) return;
    const int pts = GameManagerCS::GameStats.CurCmndPts[1];
    if (!IO().askEndTurn || pts <= 0 || !SomeUnitMayAct()) {
        EndTurn();
        return;
    }
    const std::string question =
        "End turn with " + std::to_string(pts) + (pts == 1 ? " command point left?" : " command points left?");
    Ask(question, [this] { EndTurn(); }, true);
}

}  // namespace tf
