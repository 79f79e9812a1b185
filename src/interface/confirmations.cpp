/*
 * Puts a yes-or-no question before the player and runs the step that belongs to the answer. Ask
 * stores both steps and the battle's status, pauses a battle underway and shows the box; Answer
 * hides the box, puts the status back and runs one step. The steps and the status have a single
 * place each, so the callers here return early while a question is open.
 */
#include <string>

#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {

constexpr const char* kQuitQuestion = "Quit the battle? Continue on the start screen brings it back.";
// Both copies save safely side by side, but a battle saved in one is not seen by the other's Load
// until it looks again.
constexpr const char* kOtherCopyQuestion =
    "Another copy of the game is already running with these settings and saves. Open this one too?";

void SetText(Scene& s, const char* name, const std::string& text) {
    if (SceneObject* o = s.Find(name); o && o->text) o->text->text = text;
}

void SetLabel(Scene& s, const char* name, const char* label) {
    if (SceneObject* o = s.Find(name); o && o->button) o->button->label = label;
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

void UIManagerCS::Ask(const std::string& question, std::function<void()> onYes, bool mayStopAsking,
                      std::function<void()> onNo, const char* yesLabel, const char* noLabel) {
    // With no box in the scene the question cannot be shown, so the step runs as if the answer
    // were yes.
    if (!ConfirmBox) {
        onYes();
        return;
    }
    onYes_ = std::move(onYes);
    onNo_ = std::move(onNo);
    SetLabel(pf_.Scn(), "Btn_ConfirmYes", yesLabel);
    SetLabel(pf_.Scn(), "Btn_ConfirmNo", noLabel);
    // Taken before the pause on the next line; read afterwards it would hold Paused, and Answer
    // would leave the battle stopped.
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
    // The chosen step is moved out and both members are emptied before it runs, so a step that
    // asks a new question does not have its own steps wiped.
    std::function<void()> step = std::move(yes ? onYes_ : onNo_);
    onYes_ = onNo_ = nullptr;
    if (step) step();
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
    Ask(
        kQuitQuestion,
        [this] {
            // Recorded as abandoned before quitting, whatever the score stands at.
            KeepCareer(true);
            OnQuitGame();
        },
        false);
}

void UIManagerCS::AskOpenAnyway() {
    if (IsAsking()) return;
    // A yes needs no step, since the game is already open; a no quits.
    Ask(kOtherCopyQuestion, [] {}, false, [this] { OnQuitGame(); }, "Open Anyway", "Quit");
}

void UIManagerCS::AskEndTurn() {
    if (!IsCmndOpen() || IsAsking()) return;
    const int pts = GameManagerCS::GameStats.CurCmndPts[1];
    // The question comes only when something would be left unused: with 0 points, or with each
    // side-1 unit on the map done, the turn ends at once.
    if (!IO().askEndTurn || pts <= 0 || !SomeUnitMayAct()) {
        EndTurn();
        return;
    }
    const std::string question =
        "End turn with " + std::to_string(pts) + (pts == 1 ? " command point left?" : " command points left?");
    Ask(question, [this] { EndTurn(); }, true);
}

}  // namespace tf
