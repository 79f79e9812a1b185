#pragma once
// The page's canvas as the game's window: a WebGL 1 context, the canvas kept at the page's size
// times the device pixel ratio, and the mouse, wheel, keys and fingers of the page gathered into
// the game's per-frame Input.

#include <string>
#include <vector>

#include "platform/session/session_services.h"
#include "platform/ui/touch_pointer.h"

namespace tf::web {

class WebWindow : public desktop::GameSurface {
public:
    // False (with the reason) when the browser gives no WebGL.
    // `smooth` asks the browser for anti-aliased edges, `depth` for a depth buffer; neither can
    // change once the context exists.
    bool Open(const char* canvas, bool smooth, bool depth, std::string& error);
    void Poll(Input& in) override;
    void Swap() override {}  // the browser shows the frame when the frame's callback returns
    bool ShouldClose() const override { return false; }
    int FramebufferWidth() const override { return fbW_; }
    int FramebufferHeight() const override { return fbH_; }
    float WindowToFramebuffer() const override { return float(ratio_); }

    // What the page's event callbacks report, between frames; positions in CSS pixels.
    void MouseMove(double x, double y);
    void MouseButton(int button, bool down, double x, double y);
    void Wheel(double dy);
    // False for a key the game has no number for, which the browser then keeps.
    bool Key(const std::string& code, bool down, bool repeat);
    // A key's name as the page gives it; true when it types a character, which is kept for the frame.
    bool Typed(const std::string& key);
    void Finger(ui::TouchPointer::Kind kind, int id, double x, double y);
    void LostFocus();

private:
    std::string canvas_;
    int fbW_ = 1, fbH_ = 1;
    double ratio_ = 1;
    double mouseX_ = 0, mouseY_ = 0;
    bool mouseDown_[3] = {false, false, false};
    bool pressed_[3] = {false, false, false}, released_[3] = {false, false, false};
    float wheel_ = 0;
    std::vector<int> keysPressed_, keysDown_;
    std::string typed_;
    ui::TouchPointer fingers_;
    bool fingerPointer_ = false;
    bool touchScreen_ = false;
    double lastPollMs_ = -1;  // times a held finger's long press

    void FollowPageSize();
};

}  // namespace tf::web
