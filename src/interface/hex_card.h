#pragma once
// What a hex holds, without hover. On a touch screen a long press on a hex shows as a card the hex
// lines and the unit's panel lines (an enemy as far as it is known) with the legend of its base
// plate; with a mouse, resting on a unit's counter shows the legend alone. Nothing is selected or
// marked; the next touch or click takes the card away.

#include <string>
#include <vector>

#include "platform/platform.h"

namespace tf {

class HexCard : public Component {
public:
    static constexpr float kRestSeconds = 0.5f;  // a mouse's rest on a counter before the legend

    explicit HexCard(Platform& pf) : pf_(pf) { showsOnly = true; }

    SceneRef panel, text;
    // Upright, the card stands across the map's strip clear of these elements, and leaves in view
    // the selected unit, the hex it tells of and these marks (a path's steps, the marked hex).
    std::vector<std::string> clearOf, marks;

    void Update(float dt) override;
    int Cell() const { return cell_; }
    // A long press's card is up (not the mouse's legend): the touch that puts it away presses nothing.
    bool CardUp() const { return cell_ >= 0 && card_; }

    // The whole card for a hex: its two lines, the unit's lines and its plate's legend.
    static std::string CardText(int cell);
    // The legend of the base plates, the plate of the unit on the hex marked; empty without a
    // shown unit there.
    static std::string LegendText(int cell);

private:
    void Show(int cell, const std::string& lines, bool card);
    void Hide();
    int CellUnder() const;
    void FollowMouse(float dt);
    void PlaceInStrip(int cell);
    void FitToText();
    void FindOnce();

    Platform& pf_;
    int cell_ = -1;
    int restCell_ = -1;
    float rested_ = 0;
    bool spent_ = false;
    bool card_ = false;
    std::vector<SceneRef> clear_, marks_;
    bool found_ = false;
    // The card's full height and its lines' for the screen class they were read on.
    float fullH_ = 0, fullTextH_ = 0;
    int fitFor_ = -1;
};

}  // namespace tf
