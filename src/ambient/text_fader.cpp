/*
 * Fades a text element with a coroutine that sets its opacity once a frame; the full sequence
 * chains two ramps through the first one's done callback, so a ramp cut short ends it all.
 */
#include "ambient/text_fader.h"

namespace tf {

namespace {
constexpr float kPeakOpacity = 0.75f;
}  // namespace

Routine TextFadeBase::Fade(float startLevel, float endLevel, float time, std::function<void()> done) {
    SceneRef self = owner->Ref();
    Clock& clock = pf_.Time();
    // A time of zero or less makes the ramp end at the first frame with any elapsed time.
    const float speed = time > 0 ? 1.0f / time : 1e9f;
    float t = 0;
    while (true) {
        // Checked after every wait, as the object may go between frames; leaving here skips done.
        if (!self || !self->text) co_return;
        self->text->colour.a = startLevel + (endLevel - startLevel) * t;
        co_await clock.NextFrame();
        t += clock.DeltaTime() * speed;
        if (t >= 1) break;
    }
    // The last step stays below endLevel on purpose: the ramp never lands exactly on it.
    if (self && done) done();
}

void TextFadeBase::RunSequence(bool showHide) {
    if (!owner || !owner->text) return;
    owner->text->colour = Colour{1, 1, 1, 1};
    if (showHide) owner->SetActive(true);
    SceneRef self = owner->Ref();
    pf_.Time().StartLook(Fade(0, kPeakOpacity, fadeDuration, [this, self, showHide] {
        pf_.Time().StartLook(Fade(kPeakOpacity, 0, fadeDuration, [self, showHide] {
            if (self && showHide) self->SetActive(false);
        }));
    }));
}

}  // namespace tf
