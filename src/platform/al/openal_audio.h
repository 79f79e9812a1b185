#pragma once
// Sound through OpenAL: one buffer per synthesised clip, made the first time the clip is asked for,
// a few voices so effects overlap, and one voice for the ambient loop.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

namespace tf {

class OpenALAudio : public Audio {
public:
    static constexpr int kVoices = 8;

    // Null, with the reason in `why`, when the device, its context or the voices cannot be had.
    static std::unique_ptr<OpenALAudio> Open(const char* deviceName, std::string& why);
    ~OpenALAudio() override;
    OpenALAudio(const OpenALAudio&) = delete;
    OpenALAudio& operator=(const OpenALAudio&) = delete;

    void PlayOneShot(int clip, float volume) override;
    void StartLoop(int clip) override;
    void SetMuted(bool muted) override;
    void SetVolumes(float effects, float ambience) override;
    void Resume() override;

    // Effect voices sounding right now, and whether the loop is.
    int EffectsSounding() const;
    bool LoopSounding() const;
    // The gain the device holds for the loop, and for the effect started last.
    float LoopGain() const;
    float LatestEffectGain() const;

private:
    OpenALAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    bool MakeVoices();
    ALuint Buffer(int clip);
    ALuint PickVoice();

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint voices_[kVoices] = {};
    uint64_t startedAt_[kVoices] = {};
    uint64_t starts_ = 0;
    ALuint loop_ = 0;
    int loopClip_ = -1;
    bool haveVoices_ = false;
    bool muted_ = false;
    float effects_ = 1, ambience_ = 1;
    std::map<int, ALuint> buffers_;  // 0: the clip has no sound
};

// The sound of the desktop and web games. Without a device it says so in one line on stderr and
// hands back an audio that plays nothing. Null asks for the system's default device.
std::unique_ptr<Audio> MakeOpenALAudio(const char* deviceName = nullptr);

}  // namespace tf
