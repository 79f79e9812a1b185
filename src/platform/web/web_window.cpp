#include "platform/web/web_window.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/dom_keys.h"

namespace tf::web {

namespace {

// How far a finger may slide, in CSS pixels, and still tap.
constexpr double kTapSlop = 12;

WebWindow* Self(void* user) { return static_cast<WebWindow*>(user); }

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* e, void* user) {
    Self(user)->MouseMove(e->clientX, e->clientY);
    return EM_FALSE;
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* e, void* user) {
    Self(user)->MouseButton(e->button, true, e->clientX, e->clientY);
    return EM_TRUE;
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* e, void* user) {
    Self(user)->MouseButton(e->button, false, e->clientX, e->clientY);
    return EM_FALSE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* user) {
    // One notch of a wheel: 100 pixels, or 3 lines, or a page.
    const double per = e->deltaMode == DOM_DELTA_PIXEL ? 100 : e->deltaMode == DOM_DELTA_LINE ? 3 : 1;
    Self(user)->Wheel(-e->deltaY / per);
    return EM_TRUE;  // the page must not scroll or zoom instead
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    // Shortcuts of the browser itself stay the browser's.
    if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const bool typed = down && Self(user)->Typed(e->key);
    return Self(user)->Key(e->code, down, e->repeat) || typed ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    using Kind = ui::TouchPointer::Kind;
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::Start
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::Move
                      : type == EMSCRIPTEN_EVENT_TOUCHEND  ? Kind::End
                                                           : Kind::Cancel;
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].isChanged) Self(user)->Finger(kind, e->touches[i].identifier, e->touches[i].clientX, e->touches[i].clientY);
    return EM_TRUE;  // no page scroll, no browser zoom, no mouse events made up from the touch
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    Self(user)->LostFocus();
    return EM_FALSE;
}

}  // namespace

bool WebWindow::Open(const char* canvas, bool smooth, bool depth, std::string& error) {
    canvas_ = canvas;
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    attrs.depth = depth ? EM_TRUE : EM_FALSE;
    attrs.antialias = smooth ? EM_TRUE : EM_FALSE;
    attrs.alpha = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(canvas, &attrs);
    if (ctx <= 0) {
        error = "this browser offers no WebGL";
        return false;
    }
    emscripten_webgl_make_context_current(ctx);
    touchScreen_ = EM_ASM_INT({ return (navigator.maxTouchPoints || 0) > 0 || ('ontouchstart' in window) ? 1 : 0; }) != 0;
    FollowPageSize();

    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouseDown);
    // Moves and releases anywhere count, so a drag that leaves the canvas still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouseMove);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouseUp);
    emscripten_set_wheel_callback(canvas, this, EM_TRUE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    return true;
}

// The canvas's backing store follows its size on the page and the device pixel ratio, so the
// game draws at the screen's own resolution and stays sharp when the page is zoomed or turned.
void WebWindow::FollowPageSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    ratio_ = std::isfinite(ratio) && ratio > 0 ? ratio : 1;
    const int w = std::max(1, int(std::lround(cssW * ratio_)));
    const int h = std::max(1, int(std::lround(cssH * ratio_)));
    if (w == fbW_ && h == fbH_) return;
    fbW_ = w;
    fbH_ = h;
    emscripten_set_canvas_element_size(canvas_.c_str(), w, h);
    fingers_.SetSlop(float(kTapSlop * ratio_));
}

void WebWindow::MouseMove(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    fingerPointer_ = false;
}

void WebWindow::MouseButton(int button, bool down, double x, double y) {
    MouseMove(x, y);
    // The page numbers the middle button 1 and the right one 2; the game, like GLFW, the other way.
    const int b = button == 1 ? 2 : button == 2 ? 1 : button;
    if (b < 0 || b > 2) return;
    if (down && !mouseDown_[b]) pressed_[b] = true;
    if (!down && mouseDown_[b]) released_[b] = true;
    mouseDown_[b] = down;
}

void WebWindow::Wheel(double dy) {
    if (std::isfinite(dy)) wheel_ += float(dy);
}

bool WebWindow::Key(const std::string& code, bool down, bool repeat) {
    const int key = ui::KeyCodeOfDomCode(code);
    if (key < 0) return false;
    const auto it = std::find(keysDown_.begin(), keysDown_.end(), key);
    if (down) {
        if (!repeat) keysPressed_.push_back(key);
        if (it == keysDown_.end()) keysDown_.push_back(key);
    } else if (it != keysDown_.end()) {
        keysDown_.erase(it);
    }
    return true;
}

// The page names a key that types a character by that character alone; other keys have longer names.
bool WebWindow::Typed(const std::string& key) {
    if (key.empty()) return false;
    const unsigned char lead = static_cast<unsigned char>(key[0]);
    const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (n == 0 || key.size() != n || (n == 1 && (lead < 0x20 || lead == 0x7f))) return false;
    typed_ += key;
    return true;
}

void WebWindow::Finger(ui::TouchPointer::Kind kind, int id, double x, double y) {
    fingerPointer_ = touchScreen_ = true;
    fingers_.Add(kind, id, float(x * ratio_), float(y * ratio_));
}

void WebWindow::LostFocus() {
    keysDown_.clear();
    for (int b = 0; b < 3; ++b) {
        if (mouseDown_[b]) released_[b] = true;
        mouseDown_[b] = false;
    }
}

void WebWindow::Poll(Input& in) {
    FollowPageSize();
    in.screenW = fbW_;
    in.screenH = fbH_;
    in.pixelRatio = float(ratio_);
    in.isWeb = true;
    in.touchSupported = touchScreen_;
    in.fingerPointer = fingerPointer_;
    in.pointerX = float(mouseX_ * ratio_);
    in.pointerY = float(mouseY_ * ratio_);
    for (int b = 0; b < 3; ++b) {
        in.mouseDown[b] = mouseDown_[b];
        in.mousePressed[b] = pressed_[b];
        in.mouseReleased[b] = released_[b];
        pressed_[b] = released_[b] = false;
    }
    in.wheel += wheel_;
    wheel_ = 0;
    in.keysPressed.insert(in.keysPressed.end(), keysPressed_.begin(), keysPressed_.end());
    keysPressed_.clear();
    in.keysDown = keysDown_;
    in.typed += typed_;
    typed_.clear();
    // Fingers, while they are on the glass, own the pointer.
    const double now = emscripten_get_now();
    // A slow frame counts at most a tenth of a second toward a long press: the page's touch events
    // may wait a frame or two behind it, and a quick tap must stay a tap.
    const float seconds = lastPollMs_ < 0 ? 0 : float(std::clamp((now - lastPollMs_) / 1000.0, 0.0, 0.1));
    lastPollMs_ = now;
    fingers_.Fill(in, seconds);
}

}  // namespace tf::web
