/*
 * Opens the GLFW window with its OpenGL ES 2 context and turns GLFW's events into the game's
 * Input. GLFW's callbacks are plain functions, so they find their Window through the window's user
 * pointer and write to the Input that filling_ points at, which is set only while Poll or
 * WaitForEvents runs. Poll then adds the state it samples itself: pointer, held buttons and sizes.
 * Dropped files and repaint requests are kept in the Window until they are taken. Open has to
 * succeed before the methods that use win_ unchecked, such as Poll and Swap.
 */
#include "platform/glfw/window.h"

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tf::desktop {

namespace {

// GLFW's error callback carries no user pointer, so the latest text is kept here for Open to add
// to its own message.
std::string lastError;
void OnError(int, const char* text) { lastError = text ? text : "unknown GLFW error"; }

// An hourglass, drawn here so the wait cursor needs no picture file.
GLFWcursor* MakeWaitCursor() {
    const int n = 16;
    std::vector<unsigned char> px(n * n * 4, 0);
    for (int y = 1; y < n - 1; ++y) {
        // The half width shrinks from 7 at row 1 to 1 at row 7, then grows from 1 at row 8 to 7 at
        // row 14; the + 1 makes the lower half mirror the upper. Rows 0 and 15 stay transparent.
        const int half = y < n / 2 ? (n / 2 - y) : (y - n / 2 + 1);
        for (int x = n / 2 - half; x < n / 2 + half; ++x) {
            const bool edge = y == 1 || y == n - 2 || x == n / 2 - half || x == n / 2 + half - 1;
            // Sand fills rows 11 to 14 at the bottom and rows 6 and 7 above the neck, though row 7
            // is two pixels wide and so all edge.
            const bool sand = (y > n / 2 + 2) || (y < n / 2 && y > n / 2 - 3);
            unsigned char* p = &px[(y * n + x) * 4];
            p[0] = p[1] = p[2] = edge ? 20 : sand ? 200 : 250;
            if (sand && !edge) p[2] = 90;
            p[3] = 255;
        }
    }
    GLFWimage img{n, n, px.data()};
    // GLFW copies the pixels, so px may go out of scope. The hot spot is the neck of the glass.
    return glfwCreateCursor(&img, n / 2, n / 2);
}

bool TryContext(int w, int h, const std::string& title, int creationApi, int samples, GLFWwindow*& out) {
    // Hints persist between calls, so each attempt starts from the defaults and carries nothing
    // over from the one before.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);  // shown once it stands where it belongs
    out = glfwCreateWindow(w, h, title.c_str(), nullptr, nullptr);
    return out != nullptr;
}

}  // namespace

// Also cleans up after an Open that failed halfway, as each part is released only if it was made.
// glfwTerminate comes last because the other two calls need GLFW running.
Window::~Window() {
    if (wait_) glfwDestroyCursor(wait_);
    if (win_) glfwDestroyWindow(win_);
    if (glfwUp_) glfwTerminate();
}

bool Window::Open(int w, int h, const std::string& title, std::string& error) {
    return Open(
        [w, h](const std::vector<ScreenArea>&) {
            // The monitors are ignored: the size is taken as given and the position left open.
            WindowGeometry g;
            g.w = w;
            g.h = h;
            g.positioned = false;
            return g;
        },
        title, error);
}

bool Window::Open(const Placement& place, const std::string& title, std::string& error) {
    // Allowed before glfwInit, and needed there so that the reason for a failed start is caught.
    glfwSetErrorCallback(OnError);
    if (!glfwInit()) {
        error = "cannot start GLFW: " + lastError;
        return false;
    }
    // Set at once, so that the destructor shuts GLFW down even if a later step fails.
    glfwUp_ = true;
    const std::vector<ScreenArea> areas = MonitorAreas();
    const WindowGeometry g = place(areas);
    const int w = g.w, h = g.h;
    // Mesa offers ES contexts through both; EGL is the fallback where GLX lacks them. Smooth edges
    // are a nicety: without a multisampled context the window opens without them.
    const auto tryBoth = [&](int samples) {
        return TryContext(w, h, title, GLFW_NATIVE_CONTEXT_API, samples, win_) ||
               TryContext(w, h, title, GLFW_EGL_CONTEXT_API, samples, win_);
    };
    // With samples_ at 4 this makes up to four attempts: native and EGL with 4 samples, then both
    // with none. With samples_ at 0 the second round would repeat the first, so it is skipped.
    if (!tryBoth(samples_) && (samples_ == 0 || !tryBoth(0))) {
        error = "cannot open an OpenGL ES 2 window: " + lastError;
        return false;
    }
    // The GL queries in Drawable and DriverSide, and glfwSwapInterval, need a current context.
    glfwMakeContextCurrent(win_);
    if (!Drawable(error)) return false;
    glfwSwapInterval(1);
    // Set before the callbacks are installed, since each of them looks its Window up here.
    glfwSetWindowUserPointer(win_, this);
    glfwSetMouseButtonCallback(win_, OnMouseButton);
    glfwSetScrollCallback(win_, OnScroll);
    glfwSetKeyCallback(win_, OnKey);
    glfwSetCharCallback(win_, OnChar);
    glfwSetDropCallback(win_, OnDrop);

    glfwSetWindowRefreshCallback(win_, OnRefresh);
    wait_ = MakeWaitCursor();
    Place(g, areas);
    drawable_ = DriverSide();
    // GLFW's size limits are in window coordinates while drawable_ is in framebuffer pixels, hence
    // the conversion.
    const int most = WindowSideFor(drawable_, WindowToFramebuffer());
    glfwSetWindowSizeLimits(win_, GLFW_DONT_CARE, GLFW_DONT_CARE, most, most);
    return true;
}

int Window::DriverSide() {
    // GL_MAX_VIEWPORT_DIMS writes two values, width and height, so it needs an array; the other
    // two write one each.
    GLint viewport[2] = {0, 0}, renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    return DrawableSide({viewport[0], viewport[1], renderbuffer, texture});
}

// Without a window manager to keep to the size limits, the window may still be made larger than
// can be drawn: it is sized back, and until the window system has done so only the part that can
// be drawn is drawn.
void Window::KeepDrawable() {
    int fbW = 0, fbH = 0, winW = 0, winH = 0;
    glfwGetFramebufferSize(win_, &fbW, &fbH);
    if (fbW <= drawable_ && fbH <= drawable_) return;
    glfwGetWindowSize(win_, &winW, &winH);
    // Worked out afresh, because the ratio of pixels to window coordinates may have changed since
    // Open.
    const int most = WindowSideFor(drawable_, WindowToFramebuffer());
    glfwSetWindowSizeLimits(win_, GLFW_DONT_CARE, GLFW_DONT_CARE, most, most);
    // A side that already fits keeps its length; only the one that is too long is cut.
    glfwSetWindowSize(win_, std::min(winW, most), std::min(winH, most));
}

// A window larger than the context can draw to is refused at once rather than left blank.
bool Window::Drawable(std::string& error) const {
    GLint most[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
    int w = 0, h = 0;
    glfwGetFramebufferSize(win_, &w, &h);
    // A driver that reports no limit is given the benefit of the doubt.
    if (most[0] <= 0 || (w <= most[0] && h <= most[1])) return true;
    error = "a window of " + std::to_string(w) + "x" + std::to_string(h) + " is more than this machine's graphics can draw (" +
            std::to_string(most[0]) + "x" + std::to_string(most[1]) + " at most); ask for less with --size";
    return false;
}

// Without a window this is true, so a loop that runs until it closes ends at once.
bool Window::ShouldClose() const { return !win_ || glfwWindowShouldClose(win_); }

void Window::OnMouseButton(GLFWwindow* w, int button, int action, int) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    // Buttons beyond the first three are ignored, which keeps the index within what Poll also
    // reads. Outside Poll and WaitForEvents filling_ is null and the event is dropped.
    if (!self || !self->filling_ || button < 0 || button > 2) return;
    // The flags are only ever set here, so whoever owns the Input has to clear them between
    // frames.
    if (action == GLFW_PRESS) self->filling_->mousePressed[button] = true;
    if (action == GLFW_RELEASE) self->filling_->mouseReleased[button] = true;
}

void Window::OnScroll(GLFWwindow* w, double, double dy) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    // Summed, so several notches within one frame all count.
    if (self && self->filling_) self->filling_->wheel += float(dy);
}

void Window::OnKey(GLFWwindow* w, int key, int, int action, int) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    if (!self || !self->filling_ || key == GLFW_KEY_UNKNOWN) return;
    // GLFW reports changes rather than what is held, so keysDown has to survive from frame to
    // frame in the caller's Input. Repeat events match neither branch below and change nothing.
    std::vector<int>& held = self->filling_->keysDown;
    const auto it = std::find(held.begin(), held.end(), key);
    if (action == GLFW_PRESS) {
        self->filling_->keysPressed.push_back(key);
        // This may invalidate `it`, which does no harm: the release branch cannot run for the same
        // event.
        if (it == held.end()) held.push_back(key);
    }
    // GLFW releases every held key when the window loses focus, so none stays stuck down.
    if (action == GLFW_RELEASE && it != held.end()) held.erase(it);
}

void Window::OnChar(GLFWwindow* w, unsigned int cp) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    // Control characters, DEL, surrogate halves and values past the end of Unicode never reach the
    // typed text.
    if (!self || !self->filling_ || cp < 0x20 || cp == 0x7f || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return;
    std::string& out = self->filling_->typed;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // The typed text is UTF-8. U+00E9, for example, gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 =
        // 0xA9.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes of 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

void Window::OnDrop(GLFWwindow* w, int count, const char** paths) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    if (!self) return;
    // Drops do not depend on filling_. GLFW owns the paths only until this callback returns, so
    // they are stored as strings.
    for (int i = 0; i < count; ++i)
        if (paths[i]) self->dropped_.push_back(paths[i]);
}

std::vector<std::string> Window::TakeDroppedFiles() { return std::exchange(dropped_, {}); }

void Window::OnRefresh(GLFWwindow* w) {
    if (auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w))) self->damaged_ = true;
}

bool Window::TakeDamage() {
    // Reading clears the flag, so several repaint requests between two calls count as one.
    const bool was = damaged_;
    damaged_ = false;
    return was;
}

// Events that wake the wait go into `in` at once; the next Poll adds whatever follows them.
void Window::WaitForEvents(Input& in, double seconds) {
    filling_ = &in;
    glfwWaitEventsTimeout(seconds);
    // Cleared again so that no pointer to the caller's Input outlives the call.
    filling_ = nullptr;
}

void Window::Poll(Input& in) {
    filling_ = &in;
    glfwPollEvents();
    filling_ = nullptr;
    // Comes before the sizes are read, so that they reflect any resizing that has already taken
    // effect.
    KeepDrawable();
    int fbW = 0, fbH = 0, winW = 0, winH = 0;
    glfwGetFramebufferSize(win_, &fbW, &fbH);
    glfwGetWindowSize(win_, &winW, &winH);
    double cx = 0, cy = 0;
    glfwGetCursorPos(win_, &cx, &cy);
    // The cursor comes in screen coordinates; everything else works in framebuffer pixels.
    in.pointerX = float(winW > 0 ? cx * fbW / winW : cx);
    // With a framebuffer 1600 high over a window 800 high, a cursor at 100 becomes 200. A window
    // of no height skips the division.
    in.pointerY = float(winH > 0 ? cy * fbH / winH : cy);
    // This is the state after the events, so a click begun and ended within one frame shows only
    // in mousePressed and mouseReleased.
    for (int b = 0; b < 3; ++b) in.mouseDown[b] = glfwGetMouseButton(win_, b) == GLFW_PRESS;
    in.screenW = std::min(fbW, drawable_);
    in.screenH = std::min(fbH, drawable_);
    in.pixelRatio = winW > 0 && fbW > 0 ? float(fbW) / winW : 1.0f;
    in.touchSupported = false;
    in.isWeb = false;
}

void Window::Swap() { glfwSwapBuffers(win_); }

double Window::RefreshHz() const {
    // The rate is the primary monitor's, whichever one the window is on; 60 stands in when it is
    // unknown.
    GLFWmonitor* m = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = m ? glfwGetVideoMode(m) : nullptr;
    return mode && mode->refreshRate > 0 ? mode->refreshRate : 60;
}

int Window::FramebufferWidth() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(win_, &w, &h);
    // Capped like screenW in Poll, so both give the same size while the window is still too large.
    return std::min(w, drawable_);
}

int Window::FramebufferHeight() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(win_, &w, &h);
    return std::min(h, drawable_);
}

float Window::WindowToFramebuffer() const {
    int fbW = 0, fbH = 0, winW = 0, winH = 0;
    glfwGetFramebufferSize(win_, &fbW, &fbH);
    glfwGetWindowSize(win_, &winW, &winH);
    return winW > 0 ? float(fbW) / winW : 1.0f;
}

void Window::SetWaitCursor(bool wait) {
    // A null cursor brings back the default arrow, which is also what shows if the hourglass could
    // not be created.
    if (win_) glfwSetCursor(win_, wait ? wait_ : nullptr);
}

}  // namespace tf::desktop
