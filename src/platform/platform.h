#pragma once
// What the game may use of its platform, gathered in one place. Each backend fills it; the game
// holds a reference for the whole run.

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/prefs.h"
#include "platform/text_prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/tween.h"
#include "platform/wall_clock.h"

namespace tf {

class Platform {
public:
    Scene* scene = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;    // the rules' draws
    Random* cosmetic = nullptr;  // variation the rules do not name
    PrefStore* prefs = nullptr;
    // The battle as it stood at the start of the player's latest turn, kept apart from the
    // checkpoint so a closed window or tab can carry on; none where nothing is kept (the simulator).
    PrefStore* resume = nullptr;
    PrefStore* records = nullptr;  // the battle records, kept as they are played; none: not kept
    // Each battle starts both random sources afresh from a seed of its own, so a record's seed
    // alone replays it. Null where the sources are scripted (tests): nothing is reseeded.
    std::function<void(uint64_t)> reseed;
    uint64_t seed = 0;      // the first battle's seed (--seed, or from the system)
    int battlesBegun = 0;
    bool watched = true;    // someone may look at the screen: false in a counted battle
    // The player's saves, one whole value each; none where nothing is kept (the simulator).
    TextStorage* saves = nullptr;
    WallClock* wall = nullptr;   // the date and time, for stamping saves
    Audio* audio = nullptr;
    Input* input = nullptr;
    AppServices* app = nullptr;
    DevLog* log = nullptr;
    Tweener* tween = nullptr;
    int qualityLevel = 0;        // the engine's quality level (0 to 4) the renderer applies
    int renderScale = 1;         // 0 Full, 1 Balanced, 2 Fast: how finely the map is drawn
    int batterySaver = -1;       // 0 off, 1 on; -1 unchosen: on in a phone's browser only

    Scene& Scn() const { return *scene; }
    Clock& Time() const { return *clock; }
    Random& Rng() const { return *random; }
    Random& Cosmetic() const { return *cosmetic; }
    PrefStore& Prefs() const { return *prefs; }

    // The running game's platform, for the class-level rule functions that draw random numbers or
    // write the developer log. Set by the host for its lifetime; one game runs at a time.
    // Without one (a rule function called before any host exists) it throws rather than crash.
    static Platform& Current() {
        if (!current_) throw std::logic_error("no platform is running: create a tf::Host first");
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }
    static void SetCurrent(Platform* p) { current_ = p; }

private:
    static inline Platform* current_ = nullptr;
};

}  // namespace tf
