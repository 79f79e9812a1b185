#pragma once
// The game's window: an OpenGL ES 2 context, high-DPI aware, and the player's input gathered into
// the game's per-frame Input.

#include <string>

#include "platform/glfw/session_services.h"

struct GLFWwindow;
struct GLFWcursor;

namespace tf::desktop {

class Window : public GameSurface {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    // Width and height in screen coordinates; false (with the reason) when no window or context.
    bool Open(int w, int h, const std::string& title, std::string& error);
    bool ShouldClose() const override;
    // Gathers everything since the last call into `in`: presses, releases, wheel and keys of this
    // frame, the pointer in framebuffer pixels and the framebuffer's size.
    void Poll(Input& in) override;
    void Swap() override;
    int FramebufferWidth() const override;
    int FramebufferHeight() const override;
    // Framebuffer pixels per window coordinate (2 on a typical high-DPI screen).
    float WindowToFramebuffer() const override;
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
