#pragma once
// Fading a text element in and out: FadeIt on the turn banner, TextFader for any other text.

#include <functional>

#include "platform/platform.h"

namespace tf {

class TextFadeBase : public Component {
public:
    explicit TextFadeBase(Platform& pf) : pf_(pf) {}
    float fadeDuration = 3;

    // The opacity ramp of the own text element from startLevel towards endLevel over `time`
    // seconds, one step a frame; `done` runs once the ramp has ended.
    Routine Fade(float startLevel, float endLevel, float time, std::function<void()> done = nullptr);

protected:
    // White and opaque, then up to three-quarter opacity and back down; optionally shown first
    // and hidden at the end.
    void RunSequence(bool showHide);
    Platform& pf_;
};

class FadeIt : public TextFadeBase {
public:
    using TextFadeBase::TextFadeBase;
    void StartFade() { RunSequence(true); }
};

class TextFader : public TextFadeBase {
public:
    using TextFadeBase::TextFadeBase;
    void ShowText() { RunSequence(false); }
};

}  // namespace tf
