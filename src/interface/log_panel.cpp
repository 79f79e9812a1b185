#include "interface/log_panel.h"

#include <algorithm>

#include "camera/camera_aim.h"
#include "core/game_manager.h"
#include "map/map_functions.h"
#include "interface/attack_preview.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

constexpr int kLogKey = 'L';

// The chances line of the selected unit's attack preview, while the player may fire.
std::string ChancesNow(UIManagerCS& ui) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    if (!ui.IsCmndOpen() || gs.HotSide != 1) return "";
    const AttackPreview p = PreviewAttack(gs.HotUnit);
    if (p.target < 0) return "";
    const std::string text = PreviewText(p);
    // Only the preview's second line is wanted: "A\nB\nC" gives "B", and a text of one line gives
    // nothing.
    const std::size_t first = text.find('\n');
    if (first == std::string::npos) return "";
    const std::size_t second = text.find('\n', first + 1);
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

// The log follows only the battle's report and what the player asks.
void LogPanel::Update(float) {
    if (pf_.Time().Changes() == seen_) return;
    seen_ = pf_.Time().Changes();
    const std::string& status = GameManagerCS::GameStats.Status;
    if (status == kStatusOptions && panel) panel->SetActive(false);
    ui_.SetOddsShown(ChancesNow(ui_));
    const bool battle = IsBattleUnderway(status) || status == kStatusOver;
    // Painted after the settings panel, the log would show through it and take its presses.
    const bool settings = ui_.GameSettings && ui_.GameSettings->activeSelf();
    // The end report stands over the middle; its button would draw over it on a short screen.
    const bool report = ui_.BattleOver && ui_.BattleOver->activeSelf();
    if (opener)
        opener->SetActive(battle && !settings && !report && !ui_.UIPnls.empty() && ui_.UIPnls.front()->activeSelf());
    if (settings && panel) panel->SetActive(false);
    if (battle && !settings && pf_.input && pf_.input->KeyPressed(kLogKey)) Toggle();
    if (panel && panel->activeSelf()) Show();
}

const BattleLog& LogPanel::Log() {
    TakeNewLines();
    return log_;
}

void LogPanel::TakeNewLines() {
    const auto& kept = GameManagerCS::GameStats.RptTxt;
    // A new or loaded battle's history, or one whose oldest lines made room: read afresh.
    if (epoch_ != ui_.ReportEpoch() || kept.size() < taken_) {
        log_.Clear();
        taken_ = 0;
        back_ = 0;
        epoch_ = ui_.ReportEpoch();
    }
    const std::size_t before = log_.Lines().size();
    for (; taken_ < kept.size(); ++taken_) log_.Add(kept[taken_]);
    // A page paged back stays on its lines.
    if (back_ > 0) back_ += log_.Lines().size() - before;
}

void LogPanel::Note(const std::string& line) {
    ui_.KeepLine(line);
    // The panel may have looked already this frame.
    if (panel && panel->activeSelf()) Show();
}

// With 40 lines and 14 rows the newest page starts at 26; paged back 13 it starts at 13. The
// comparisons come before the subtractions because the unsigned values would wrap below zero.
std::size_t LogPanel::Top() const {
    const std::size_t n = log_.Lines().size();
    const std::size_t newest = n > rows ? n - rows : 0;
    return newest > back_ ? newest - back_ : 0;
}

void LogPanel::Show() {
    const auto& lines = Log().Lines();
    std::string out;
    const std::size_t top = Top();
    for (std::size_t i = top; i < std::min(lines.size(), top + rows); ++i) out += (out.empty() ? "" : "\n") + lines[i];
    if (text && text->text) text->text->text = out;
    for (std::size_t r = 0; r < lineRows.size(); ++r) {
        SceneObject* row = lineRows[r].get();
        if (!row || !row->text) continue;
        const std::string& line = top + r < lines.size() ? lines[top + r] : std::string();
        if (row->text->text != line) row->text->text = line;
        if (row->button) row->button->interactable = LastHexNamed(line) >= 0;
    }
}

void LogPanel::Press(std::size_t row) {
    const auto& lines = Log().Lines();
    const std::size_t at = Top() + row;
    const int cell = at < lines.size() ? LastHexNamed(lines[at]) : -1;
    if (cell < 0) return;
    if (panel) panel->SetActive(false);
    MoveCameraToPlace(pf_, MapFunctions::GetHexPosVec(cell));
}

void LogPanel::Toggle() {
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    TakeNewLines();
    back_ = 0;
    if (panel->activeSelf()) Show();
}

void LogPanel::Older() {
    const std::size_t n = Log().Lines().size();
    const std::size_t most = n > rows ? n - rows : 0;
    back_ = std::min(most, back_ + rows - 1);
    Show();
}

void LogPanel::Newer() {
    back_ = back_ > rows - 1 ? back_ - (rows - 1) : 0;
    Show();
}

}  // namespace tf
