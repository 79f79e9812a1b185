#pragma once
// Marks on the map for what the mission is about: the objective's hex once the player can see its
// marker, the trail exits that score (the platoon's own in Evade and Escape, the enemy's in Blocking
// Force), and the platoon's own way home once its losses let it leave.

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace tf {

class UIManagerCS;

class MissionMarks : public Component {
public:
    MissionMarks(Platform&, UIManagerCS& ui) : ui_(ui) { showsOnly = true; }

    SceneRef objective;               // one mark
    std::vector<SceneRef> ours, theirs;  // three marks each, for the trail exits

    void Update(float dt) override;
    // The hexes to mark now: the objective (or -1), the platoon's exits and the enemy's.
    int ObjectiveHex() const;
    std::vector<int> OurExits() const;
    std::vector<int> TheirExits() const;

private:
    UIManagerCS& ui_;
    uint64_t seen_ = ~uint64_t{0};  // the clock's count of changes when the marks last looked
};

}  // namespace tf
