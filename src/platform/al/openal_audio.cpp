/*
 * Plays game clips through OpenAL: short effects share a fixed pool of sources, and one more
 * source repeats the ambient clip. Opening takes the device, then the context, then the sources,
 * and the later calls work on the context made current there. A play request turns the clip number
 * into a cached buffer, attaches it to a source and starts it; a clip without a buffer is passed
 * over. Mute works on the listener's gain and the volume settings on the sources, so neither
 * overwrites the other.
 */
#include "platform/al/openal_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/sounds.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tf {

namespace {

// What the game gets when there is nothing to play sound on.
class SilentAudio : public Audio {
public:
    // Just these two are overridden; other calls get what Audio itself supplies.
    void PlayOneShot(int, float) override {}
    void StartLoop(int) override {}
};

// Clamping lets NaN through, hence the finite test first: NaN gives 0, 1.7 gives 1 and -0.2 gives
// 0.
float Gain(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

bool Playing(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Centred on the listener, whatever the clip.
void Centre(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
}

}  // namespace

std::unique_ptr<OpenALAudio> OpenALAudio::Open(const char* deviceName, std::string& why) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        why = "no audio device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Either failure lands here, so the context may be null. It has to go before the device, which
    // will not close while it still has one.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        why = "the audio device would not start";
        return nullptr;
    }
    // From here the object owns both handles, so a failure below releases them through the
    // destructor.
    std::unique_ptr<OpenALAudio> audio(new OpenALAudio(device, context));
    if (!audio->MakeVoices()) {
        why = "the audio device has no voices to spare";
        return nullptr;
    }
    return audio;
}

bool OpenALAudio::MakeVoices() {
    alGetError();
    alGenSources(kVoices, voices_);
    if (alGetError() != AL_NO_ERROR) return false;
    alGenSources(1, &loop_);
    if (alGetError() != AL_NO_ERROR) {
        // haveVoices_ is still false, so the destructor would skip these sources.
        alDeleteSources(kVoices, voices_);
        return false;
    }
    haveVoices_ = true;
    for (ALuint v : voices_) Centre(v);
    Centre(loop_);
    alSourcei(loop_, AL_LOOPING, AL_TRUE);
    return true;
}

OpenALAudio::~OpenALAudio() {
    if (haveVoices_) {
        for (ALuint v : voices_) alSourceStop(v);
        alSourceStop(loop_);
        alDeleteSources(kVoices, voices_);
        alDeleteSources(1, &loop_);
    }
    // Buffers go after the sources, since OpenAL refuses to delete one that is still attached.
    for (auto& [clip, buffer] : buffers_)
        if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint OpenALAudio::Buffer(int clip) {
    auto known = buffers_.find(clip);
    if (known != buffers_.end()) return known->second;
    ALuint buffer = 0;
    const content::SoundClip* c = content::FindSound(clip);
    if (c && c->sampleRate > 0 && !c->samples.empty()) {
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, c->samples.data(), ALsizei(c->samples.size() * sizeof(int16_t)),
                     c->sampleRate);
        // If no buffer was generated the name is still 0, which OpenAL ignores on deletion.
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    // The buffer holds its own copy of the samples.
    content::ReleaseSound(clip);
    // A 0 is stored too, so a clip that failed is not tried again.
    buffers_[clip] = buffer;
    return buffer;
}

// A free voice, else the one that started longest ago.
ALuint OpenALAudio::PickVoice() {
    int pick = -1;
    for (int i = 0; i < kVoices && pick < 0; ++i)
        if (!Playing(voices_[i])) pick = i;
    // With stamps 1 to 8 all sounding, the ninth effect cuts off the voice stamped 1 and takes
    // stamp 9.
    if (pick < 0) pick = int(std::min_element(startedAt_, startedAt_ + kVoices) - startedAt_);
    startedAt_[pick] = ++starts_;
    return voices_[pick];
}

void OpenALAudio::PlayOneShot(int clip, float volume) {
    if (muted_) return;
    const ALuint buffer = Buffer(clip);
    if (!buffer) return;
    const ALuint voice = PickVoice();
    // A playing source rejects a new buffer, so it is stopped first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    alSourcef(voice, AL_GAIN, Gain(volume) * effects_);
    alSourcePlay(voice);
}

void OpenALAudio::StartLoop(int clip) {
    if (clip == loopClip_ && Playing(loop_)) return;
    const ALuint buffer = Buffer(clip);
    // A clip without sound leaves the current loop running.
    if (!buffer) return;
    alSourceStop(loop_);
    alSourcei(loop_, AL_BUFFER, ALint(buffer));
    alSourcePlay(loop_);
    loopClip_ = clip;
}

// The loop keeps running under the mute, so it is there again the moment sound comes back.
void OpenALAudio::SetMuted(bool muted) {
    muted_ = muted;
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    if (muted)
        for (ALuint v : voices_) alSourceStop(v);
}

// The sounding loop follows at once; effects already sounding end at the gain they began with.
void OpenALAudio::SetVolumes(float effects, float ambience) {
    effects_ = Gain(effects);
    ambience_ = Gain(ambience);
    if (haveVoices_) alSourcef(loop_, AL_GAIN, ambience_);
}

void OpenALAudio::Resume() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&
            AL.currentCtx.audioCtx.state === 'suspended')
            AL.currentCtx.audioCtx.resume();
    });
#endif
}

int OpenALAudio::EffectsSounding() const {
    int n = 0;
    for (ALuint v : voices_) n += Playing(v) ? 1 : 0;
    return n;
}

bool OpenALAudio::LoopSounding() const { return Playing(loop_); }

float OpenALAudio::LoopGain() const {
    ALfloat g = 0;
    alGetSourcef(loop_, AL_GAIN, &g);
    return g;
}

float OpenALAudio::LatestEffectGain() const {
    ALfloat g = 0;
    // Before any effect has started all stamps are 0, and the first voice is read.
    alGetSourcef(voices_[std::max_element(startedAt_, startedAt_ + kVoices) - startedAt_], AL_GAIN, &g);
    return g;
}

std::unique_ptr<Audio> MakeOpenALAudio(const char* deviceName) {
    std::string why;
    if (std::unique_ptr<OpenALAudio> audio = OpenALAudio::Open(deviceName, why)) return audio;
    std::fprintf(stderr, "tanglefire: %s, playing without sound\n", why.c_str());
    return std::make_unique<SilentAudio>();
}

}  // namespace tf
