#pragma once
// The game's window: an OpenGL ES 2 context, high-DPI aware, and the player's input gathered into
// the game's per-frame Input.

#include <functional>
#include <string>
#include <vector>

#include "platform/session/session_services.h"
#include "platform/window_geometry.h"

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
    // The same, with the size and place chosen from the monitors' work areas (primary first).
    using Placement = std::function<WindowGeometry(const std::vector<ScreenArea>&)>;
    bool Open(const Placement& place, const std::string& title, std::string& error);
    // Multisampling (smoother edges) to ask for when the window opens; 0 for none.
    void SetSamples(int samples) { samples_ = samples; }
    // What to open with next time: while maximised, the size and place it would be restored to.
    WindowGeometry Geometry() const;
    bool ShouldClose() const override;
    // Gathers everything since the last call into `in`: presses, releases, wheel and keys of this
    // frame, the pointer in framebuffer pixels and the framebuffer's size.
    void Poll(Input& in) override;
    void Swap() override;
    int FramebufferWidth() const override;
    int FramebufferHeight() const override;
    // Framebuffer pixels per window coordinate (2 on a typical high-DPI screen).
    float WindowToFramebuffer() const override;
    double RefreshHz() const override;
    void WaitForEvents(Input& in, double seconds) override;
    bool TakeDamage() override;
    void SetWaitCursor(bool wait);
    std::vector<std::string> TakeDroppedFiles() override;
    GLFWwindow* Handle() const { return win_; }

private:
    bool Drawable(std::string& error) const;
    // The driver's limits, read once the context is current.
    static int DriverSide();
    void KeepDrawable();
    GLFWwindow* win_ = nullptr;
    GLFWcursor* wait_ = nullptr;
    Input* filling_ = nullptr;
    bool glfwUp_ = false;
    bool damaged_ = false;
    int samples_ = 0;
    int drawable_ = kMaxWindowSide;  // the longest framebuffer side drawn
    WindowGeometry restored_;

    static std::vector<ScreenArea> MonitorAreas();
    void Place(const WindowGeometry& g, const std::vector<ScreenArea>& areas);
    static void OnMoved(GLFWwindow* w, int x, int y);
    static void OnResized(GLFWwindow* w, int width, int height);

    static void OnMouseButton(GLFWwindow* w, int button, int action, int mods);
    static void OnScroll(GLFWwindow* w, double dx, double dy);
    static void OnKey(GLFWwindow* w, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* w, unsigned int codepoint);
    static void OnDrop(GLFWwindow* w, int count, const char** paths);
    std::vector<std::string> dropped_;
    static void OnRefresh(GLFWwindow* w);
};

}  // namespace tf::desktop
