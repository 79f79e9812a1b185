#pragma once
// An open drop-down's list. It opens below its box where all its rows fit, else above where they
// fit, else on the roomier side with as many rows as fit there; the others scroll into view by the
// wheel, a drag (mouse or finger) and the keys: arrows, PageUp and PageDown, Home and End, Enter
// to choose the lit row and Esc to close. GL-free, so tests drive it.

#include "platform/services.h"
#include "platform/ui/screen_layout.h"

namespace tf::ui {

class OpenList {
public:
    // What a frame's input did to the list: chose a row, or closed it.
    struct Outcome {
        bool close = false;
        int pick = -1;
    };

    // `box` is the drop-down's own box, whose height each row takes; the list keeps within
    // 0..`screenH`. The row of `value` is lit and in view.
    void Open(const Rect& box, int count, int value, float screenH);
    Outcome Update(const Input& in);

    int Count() const { return count_; }
    int First() const { return first_; }
    int Shown() const { return shown_; }
    int Lit() const { return lit_; }
    // Row i's place on the screen; only rows First() to First() + Shown() - 1 are on it.
    Rect Row(int i) const;
    // The shown rows together.
    Rect Frame() const;
    // The shown row under a point, or -1.
    int RowAt(float x, float y) const;

private:
    Rect box_;
    int count_ = 0, first_ = 0, shown_ = 0, lit_ = -1;
    bool below_ = true;
    // The press or finger down on the list: where it went down, the first row then, the row it
    // went down on, and whether it has become a drag, which picks nothing.
    bool held_ = false, dragged_ = false;
    float y0_ = 0, lastX_ = -1, lastY_ = -1;
    int first0_ = 0, pressed_ = -1;

    void ScrollTo(int first);
    void Light(int row);
    Outcome Keys(const Input& in);
    Outcome Pointer(const Input& in);
};

}  // namespace tf::ui
