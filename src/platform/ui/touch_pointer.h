#pragma once
// Fingers on a touch screen turned into the game's input: the touches themselves for the map
// camera's drag and pinch, the pointer on the first finger, and a tap (one finger down and up
// without sliding away, no second finger joining) as a primary click where the finger lifted. A
// finger held that way for a moment is a long press instead: it asks what is there and its lift
// clicks nothing. GL-free, so tests drive it.

#include <vector>

#include "platform/services.h"

namespace tf::ui {

class TouchPointer {
public:
    enum class Kind { Start, Move, End, Cancel };

    static constexpr float kLongPressSeconds = 0.5f;

    // How far, in framebuffer pixels, a finger may slide and still tap.
    void SetSlop(float px) { slop_ = px; }
    // One changed finger of a touch event, between frames, in framebuffer pixels.
    void Add(Kind kind, int finger, float x, float y);
    // This frame's fingers into `in`: touches with their phases, and while any finger is on the
    // glass or lifted this frame, the pointer on the first one and the mouse buttons up, save the
    // click of a tap. False when no finger took part in this frame; the mouse's input is then left as
    // it was. `realSeconds` is the time since the last fill: a finger held still through
    // kLongPressSeconds sets in.longPress once, with the pointer on it.
    bool Fill(Input& in, float realSeconds = 0);
    bool AnyDown() const;

private:
    struct Finger {
        int id = 0;
        float x = 0, y = 0;
        Touch::Phase phase = Touch::Began;
    };
    std::vector<Finger> fingers_;
    float slop_ = 10;
    // The gesture so far may still be a tap: its finger and where it landed.
    bool tapAlive_ = false;
    int tapFinger_ = -1;
    float tapX0_ = 0, tapY0_ = 0;
    float held_ = 0;
    bool tapNow_ = false;
    float tapX_ = 0, tapY_ = 0;

    Finger* Find(int id);
    void Begin(int finger, float x, float y);
    void Move(Finger& f, float x, float y);
    void Lift(Finger& f, Kind kind, float x, float y);
};

}  // namespace tf::ui
