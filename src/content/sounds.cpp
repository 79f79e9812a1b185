#include "content/sounds.h"

#include <array>
#include <cstddef>
#include <mutex>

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

// One clip: synthesised when first asked for; its samples may be let go once the sound device
// holds its own copy, and are made again, the same, if asked for later.
struct Slot {
    std::mutex lock;
    bool made = false, released = false;
    SoundClip clip;
};

std::array<Slot, kSoundClipCount>& Slots() {
    static std::array<Slot, kSoundClipCount> slots;
    return slots;
}

Slot* SlotOf(int id) { return id >= 0 && id < kSoundClipCount ? &Slots()[size_t(id)] : nullptr; }

}  // namespace

const SoundClip* FindSound(int id) {
    Slot* s = SlotOf(id);
    if (!s) return nullptr;
    std::lock_guard<std::mutex> hold(s->lock);
    if (!s->made) {
        s->clip = kMakers[id]();
        s->made = true;
        s->released = false;
    }
    return &s->clip;
}

void ReleaseSound(int id) {
    Slot* s = SlotOf(id);
    if (!s) return;
    std::lock_guard<std::mutex> hold(s->lock);
    s->clip = SoundClip{};
    s->made = false;
    s->released = true;
}

void SynthesiseAhead(int id) {
    Slot* s = SlotOf(id);
    if (!s) return;
    std::lock_guard<std::mutex> hold(s->lock);
    if (s->made || s->released) return;
    s->clip = kMakers[id]();
    s->made = true;
}

}  // namespace tf::content
