#pragma once
// Procedural sounds, synthesised by our own code on first use: 16-bit mono PCM. Clip ids are the
// game's sound table: 0 rifle, 1 AK, 2 reload, 3 footsteps, 4 SKS, 5 shotgun, 6 RPG, 7 M-79,
// 8 small explosion, 9 large explosion, 10 machine gun, 11 win, 12 loss, 13 helicopter,
// 14 incoming fire; 15 is the jungle's ambient loop.

#include <cstdint>
#include <vector>

namespace tf::content {

struct SoundClip {
    int sampleRate = 22050;
    std::vector<int16_t> samples;
    bool loop = false;  // the ambient loop: its end runs on into its start
};

inline constexpr int kSoundClipCount = 16;

// The clip of that id; null for an id outside 0..15.
// The pointer stays good for the run; after ReleaseSound the clip is made again on the next
// FindSound.
const SoundClip* FindSound(int id);

// Lets go of a clip's samples once the sound device holds its own copy.
void ReleaseSound(int id);

// Synthesises a clip ahead of its first use, unless it is made already or was let go; safe to
// call from another thread while the game asks for clips.
void SynthesiseAhead(int id);

}  // namespace tf::content
