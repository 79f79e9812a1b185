#include "platform/session/keep_awake.h"

#include "core/game_manager.h"

namespace tf::desktop {

// The computer's pulses: its side holds the turn, or the report of its actions plays.
bool KeepScreenAwake() {
    const GameStatsClass& g = GameManagerCS::GameStats;
    return g.Status == kStatusAI || (g.Status == kStatusActive && g.HotSide == g.AI_Sde);
}

}  // namespace tf::desktop
