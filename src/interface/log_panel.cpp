#include "interface/log_panel.h"

#include <algorithm>

#include "core/game_manager.h"
#include "interface/attack_preview.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {

constexpr int kLogKey = 'L';
const std::string kOpensFire = " opens fire...";

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The chances line of the selected unit's attack preview, while the player may fire.
std::string ChancesNow(UIManagerCS& ui) {
    const GameStatsClass& gs = GameManagerCS::GameStats;
    if (!ui.IsCmndOpen() || gs.HotSide != 1) return "";
    const AttackPreview p = PreviewAttack(gs.HotUnit);
    if (p.target < 0) return "";
    const std::string text = PreviewText(p);
    const std::size_t first = text.find('\n');
    if (first == std::string::npos) return "";
    const std::size_t second = text.find('\n', first + 1);
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

void LogPanel::Update(float) {
    const std::string& status = GameManagerCS::GameStats.Status;
    if (status == kStatusOptions) {
        // A new battle's log begins with its first line.
        log_.Clear();
        taken_ = ui_.ReportHistory().size();
        back_ = 0;
        if (panel) panel->SetActive(false);
    }
    TakeNewLines();
    const bool battle = IsBattleUnderway(status) || status == kStatusOver;
    // Painted after the settings panel, the log would show through it and take its presses.
    const bool settings = ui_.GameSettings && ui_.GameSettings->activeSelf();
    if (opener) opener->SetActive(battle && !settings && !ui_.UIPnls.empty() && ui_.UIPnls.front()->activeSelf());
    if (settings && panel) panel->SetActive(false);
    if (battle && !settings && pf_.input && pf_.input->KeyPressed(kLogKey)) Toggle();
    if (panel && panel->activeSelf()) Show();
}

void LogPanel::TakeNewLines() {
    const auto& history = ui_.ReportHistory();
    const int turn = GameManagerCS::GameStats.CurTurn;
    const auto& units = GameManagerCS::Units;
    const std::size_t before = log_.Lines().size();
    for (; taken_ < history.size(); ++taken_) {
        const std::string& line = history[taken_];
        std::string odds;
        // The platoon's shot, with the chances the player saw before pressing.
        if (EndsWith(line, kOpensFire) && !chances_.empty()) {
            const int hot = GameManagerCS::GameStats.HotUnit;
            if (hot >= 0 && hot < int(units.size()) && line.rfind(units[hot].Name + " [", 0) == 0) odds = chances_;
        }
        log_.Add(line, turn, odds);
    }
    // A page paged back stays on its lines.
    if (back_ > 0) back_ += log_.Lines().size() - before;
    chances_ = ChancesNow(ui_);
}

void LogPanel::Note(const std::string& line) {
    TakeNewLines();
    const std::size_t before = log_.Lines().size();
    log_.Add(line, GameManagerCS::GameStats.CurTurn);
    if (back_ > 0) back_ += log_.Lines().size() - before;
}

std::size_t LogPanel::Top() const {
    const std::size_t n = log_.Lines().size();
    const std::size_t newest = n > rows ? n - rows : 0;
    return newest > back_ ? newest - back_ : 0;
}

void LogPanel::Show() {
    const auto& lines = log_.Lines();
    std::string out;
    const std::size_t top = Top();
    for (std::size_t i = top; i < std::min(lines.size(), top + rows); ++i) out += (out.empty() ? "" : "\n") + lines[i];
    if (text && text->text) text->text->text = out;
}

void LogPanel::Toggle() {
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    back_ = 0;
    if (panel->activeSelf()) Show();
}

void LogPanel::Older() {
    const std::size_t n = log_.Lines().size();
    const std::size_t most = n > rows ? n - rows : 0;
    back_ = std::min(most, back_ + rows - 1);
    Show();
}

void LogPanel::Newer() {
    back_ = back_ > rows - 1 ? back_ - (rows - 1) : 0;
    Show();
}

}  // namespace tf
