#pragma once
// The game's window: an OpenGL ES 2 context, high-DPI aware, and the player's input gathered into
// the game's per-frame Input.

#include <string>

#include "platform/services.h"

struct GLFWwindow;
struct GLFWcursor;

namespace tf::desktop {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Width and height in screen coordinates; false (with the reason) when no window or context.
    bool Open(int w, int h, const std::string& title, std::string& error);
    bool ShouldClose() const;
    // Gathers everything since the last call into `in`: presses, releases, wheel and keys of this
    // frame, the pointer in framebuffer pixels and the framebuffer's size.
    void Poll(Input& in);
    void Swap();
    int FramebufferWidth() const;
    int FramebufferHeight() const;
    // Framebuffer pixels per window coordinate (2 on a typical high-DPI screen).
    float WindowToFramebuffer() const;
    void SetWaitCursor(bool wait);
    GLFWwindow* Handle() const { return win_; }

private:
    GLFWwindow* win_ = nullptr;
    GLFWcursor* wait_ = nullptr;
    Input* filling_ = nullptr;
    bool glfwUp_ = false;

    static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void OnScroll(GLFWwindow* w, double dx, double dy);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
};

}  // namespace tf::desktop
