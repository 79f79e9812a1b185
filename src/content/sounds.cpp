#include "content/sounds.h"

#include <array>
#include <cstddef>

#include "content/sound_library.h"

namespace tf::content {

namespace {

using Maker = SoundClip (*)();

// By clip id, in the order of the game's sound table; the ambient loop last.
constexpr Maker kMakers[kSoundClipCount] = {
    MakeRifleBurst,     MakeAkBurst,        MakeReload,   MakeFootsteps,  MakeSksShot,   MakeShotgun,
    MakeRpgLaunch,      MakeM79Shot,        MakeSmallBlastSound, MakeLargeBlastSound, MakeMachineGun,
    MakeWinCall,        MakeLossCall,       MakeHelicopter, MakeIncoming, MakeJungleLoop,
};

std::array<SoundClip, kSoundClipCount> SynthesiseAll() {
    std::array<SoundClip, kSoundClipCount> clips;
    for (int i = 0; i < kSoundClipCount; ++i) clips[size_t(i)] = kMakers[i]();
    return clips;
}

}  // namespace

const SoundClip* FindSound(int id) {
    if (id < 0 || id >= kSoundClipCount) return nullptr;
    // Synthesised once, on first use, and never changed after.
    static const std::array<SoundClip, kSoundClipCount> clips = SynthesiseAll();
    return &clips[size_t(id)];
}

}  // namespace tf::content
