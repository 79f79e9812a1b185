#pragma once
// The battle's shared words: weapon rows, unit status values, battle status texts and effect
// codes, so that every folder says them alike.

#include <string_view>

namespace tf {

// Rows of GameManagerCS::Weapons, which a unit's Wpn indexes; the two generic rows are decoys.
constexpr int kUSGeneric = 0, kVCGeneric = 1, kM16 = 2, kAK47 = 3, kM60 = 4, kRPD = 5, kM79 = 6, kRPG = 7,
              kShotGun = 8, kSKS = 9, kCAR15 = 10;

// Lobs a round that bursts where it lands, and is reloaded after every one.
constexpr bool IsLauncher(int wpn) { return wpn == kM79 || wpn == kRPG; }
// Too heavy to fire from a stream or to move and still fire.
constexpr bool IsHeavyWeapon(int wpn) { return wpn == kM60 || wpn == kRPD || wpn == kRPG; }

// A unit's Status.
constexpr int kLeftMap = -1, kEliminated = 0, kReady = 1, kPanicked = 2, kPinned = 3;

// GameStats.Status: the start screen's options, the player's pulse, the opponent's, the settings
// panel over the player's pulse, and the battle's end.
constexpr const char* kStatusOptions = "OPTIONS";
constexpr const char* kStatusActive = "ACTIVE";
constexpr const char* kStatusAI = "AI";
constexpr const char* kStatusPaused = "PAUSED";
constexpr const char* kStatusOver = "OVER";
// A battle is under way: either side's pulse, or the settings panel over the player's.
constexpr bool IsBattleUnderway(std::string_view status) {
    return status == kStatusActive || status == kStatusAI || status == kStatusPaused;
}

// The effect codes a view shows on a hex.
enum class Effect : int {
    MuzzleFlash = 0,
    TargetDust = 1,
    SmallExplosion = 2,
    FireSupportImpact = 3,
    USSmoke = 4,
    VCSmoke = 5,
    BloodSpatter = 6,
};

}  // namespace tf
