#pragma once
// A view that writes down what the battle showed instead of drawing it, so a rules test can say
// what happened: `EXPECT_EQ(view.effects, (std::vector<Shown>{{u, hex, Effect::BloodSpatter}}))`.
// It keeps none of the battle's state and makes none of the interface's draws: a script for it
// leaves out the footstep delay of a move.

#include <ostream>
#include <string>
#include <vector>

#include "tanglefire.h"

namespace tf::test {

struct Shown {
    int udx;
    int cell;
    Effect effect;
    bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "{unit " << s.udx << ", hex " << s.cell << ", effect " << static_cast<int>(s.effect) << "}";
}

class RecordingView : public BattleView {
public:
    std::vector<std::string> report;    // every text handed to AddToReport, in order
    std::vector<Shown> effects;
    std::vector<std::string> sounds;
    std::vector<int> displayed;         // units whose counter was redrawn, in order
    std::vector<int> seenHexes;         // hexes shown as newly seen
    std::vector<int> targets;           // target marker moves (-1: hidden)
    std::vector<int> hotMarks, actionMarks;  // selection and action marker moves (-1: hidden)
    std::vector<int> selected;          // units shown as selected, in order
    int gameInfo = 0, overlayClears = 0;

    void AddToReport(const std::string& text, bool) override { report.push_back(text); }
    void DisplayGameInfo() override { ++gameInfo; }
    void ToggleRecon(bool) override {}
    void ActivateEffect(int udx, int cell, Effect effect) override { effects.push_back({udx, cell, effect}); }
    void AudioEffect(const std::string& snd) override { sounds.push_back(snd); }
    void ShowHotHex(int cell) override { hotMarks.push_back(cell); }
    void ShowActionHex(int cell) override { actionMarks.push_back(cell); }
    void SetTrgHex(int cell) override { targets.push_back(cell); }
    bool SelectUnit(int udx) override {
        selected.push_back(udx);
        return true;
    }
    void SetUnitDisplay(int udx) override { displayed.push_back(udx); }
    void ShowUnitSighted(int, bool) override {}
    void ShowHexSeen(int hex) override { seenHexes.push_back(hex); }
    void ZapMoveOverlay() override { ++overlayClears; }
    const std::vector<SceneRef>& MarkerTemplates() const override { return noTemplates_; }

private:
    std::vector<SceneRef> noTemplates_;
};

}  // namespace tf::test
