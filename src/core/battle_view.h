#pragma once
// What the battle asks of its presentation: report lines, effects, sounds, markers and the
// display of hexes and units. The battle writes its own state first and then tells the view; a
// view reads that state and never changes the course of the battle, except that the interface's
// footstep delay and report pacing draw from and wait on the platform as they always have.

#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "platform/scene.h"

namespace tf {

class BattleView {
public:
    virtual ~BattleView() = default;

    // Report log and game information.
    virtual void AddToReport(const std::string& text, bool add) = 0;
    virtual void DisplayGameInfo() = 0;
    virtual void ToggleRecon(bool status) = 0;

    // Effects and sound; udx is the unit behind the effect, -1 for none.
    virtual void ActivateEffect(int udx, int cell, Effect effect) = 0;
    virtual void AudioEffect(const std::string& sndEffect) = 0;

    // Hex markers and selection: each marker on the hex, or hidden for -1. The battle keeps
    // GameStats.HotHex and ActHex itself (map/marked_hexes.h, opponent/action_hex.h).
    virtual void ShowHotHex(int cell) = 0;
    virtual void ShowActionHex(int cell) = 0;
    virtual void SetTrgHex(int cell) = 0;
    // Shows udx as the selected unit once the battle has written it (rules/unit_selection.h); the
    // interface's own presses select through it too, so it may write the selection itself.
    virtual bool SelectUnit(int udx) = 0;

    // Display of what the battle's state now says: a unit's counter and overlays, a unit's
    // figure after its sighted flag changed, the markers of a hex just seen, the movement
    // overlay after the search's marks were cleared.
    virtual void SetUnitDisplay(int udx) = 0;
    virtual void ShowUnitSighted(int udx, bool status) = 0;
    virtual void ShowHexSeen(int hex) = 0;
    virtual void ZapMoveOverlay() = 0;

    // The marker templates the battle places on hexes, by kind; empty when there are none.
    virtual const std::vector<SceneRef>& MarkerTemplates() const = 0;
};

}  // namespace tf
