#pragma once
// The makers of every clip, one family per file; sounds.cpp files them under their ids.

#include "content/sounds.h"

namespace tf::content {

// Small arms and soldiering: sound_guns.cpp
SoundClip MakeRifleBurst();    // M-16
SoundClip MakeAkBurst();
SoundClip MakeReload();
SoundClip MakeFootsteps();
SoundClip MakeSksShot();
SoundClip MakeShotgun();
SoundClip MakeMachineGun();    // M-60 and RPD

// Launchers and blasts: sound_blasts.cpp
SoundClip MakeRpgLaunch();
SoundClip MakeM79Shot();
SoundClip MakeSmallBlastSound();
SoundClip MakeLargeBlastSound();
SoundClip MakeIncoming();

// Calls at the battle's end: sound_calls.cpp
SoundClip MakeWinCall();
SoundClip MakeLossCall();

// The world around: sound_world.cpp
SoundClip MakeHelicopter();
SoundClip MakeJungleLoop();

}  // namespace tf::content
