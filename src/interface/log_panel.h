#pragma once
// The battle log on screen: it reads the battle's report history, opens and closes with its button
// or the L key, and pages through older and newer lines.

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "interface/battle_log.h"
#include "platform/platform.h"

namespace tf {

class UIManagerCS;

class LogPanel : public Component {
public:
    LogPanel(Platform& pf, UIManagerCS& ui) : pf_(pf), ui_(ui) { showsOnly = true; }

    SceneRef panel, text, opener;  // the log's panel, its page's text, and the panel of the button that opens it
    std::size_t rows = 14;          // lines shown at once
    std::vector<SceneRef> lineRows;  // where each line of the page is drawn; pressed, it goes to its hex

    void Update(float dt) override;
    void Toggle();
    // The row's line names a hex: the log closes and the map is centred on the hex it names last.
    void Press(std::size_t row);
    void Older();
    void Newer();
    // A line of our own for the log alone, kept in the history after the lines that came before it.
    void Note(const std::string& line);
    // The log up to the latest line kept.
    const BattleLog& Log();
    // The first line shown; the newest page follows new lines until the player pages back.
    std::size_t Top() const;

private:
    void TakeNewLines();
    void Show();

    Platform& pf_;
    UIManagerCS& ui_;
    BattleLog log_;
    std::size_t taken_ = 0;     // history lines already in the log
    int epoch_ = -1;            // of the history they came from
    std::size_t back_ = 0;      // lines paged back from the newest
    uint64_t seen_ = ~uint64_t{0};  // the clock's count of changes when the log last looked
};

}  // namespace tf
