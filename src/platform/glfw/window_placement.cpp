/*
 * Puts the window on the desktop and keeps restored_, the rectangle to come back to, up to date.
 * Place runs once win_ exists: it settles size and position, shows the window, records the result,
 * and only then registers the callbacks. From there OnMoved and OnResized update restored_ through
 * the window's user pointer, and Geometry returns it with the current maximised state.
 */
#include <GLFW/glfw3.h>

#include <algorithm>

#include "platform/glfw/window.h"

// Where the window stands on the desktop, and what it should remember of that for the next run.

namespace tf::desktop {

std::vector<ScreenArea> Window::MonitorAreas() {
    std::vector<ScreenArea> areas;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    GLFWmonitor* primary = glfwGetPrimaryMonitor();
    for (int i = 0; monitors && i < count; ++i) {
        ScreenArea a;
        glfwGetMonitorWorkarea(monitors[i], &a.x, &a.y, &a.w, &a.h);
        // The primary goes to the front whatever its place in GLFW's list; the others keep their
        // order.
        if (monitors[i] == primary)
            areas.insert(areas.begin(), a);
        else
            areas.push_back(a);
    }
    return areas;
}

void Window::Place(const WindowGeometry& g, const std::vector<ScreenArea>& areas) {
    int w = 0, h = 0;
    glfwGetWindowSize(win_, &w, &h);
    int x = g.x, y = g.y;
    if (g.exactSize && (w != g.w || h != g.h)) {
        glfwSetWindowSize(win_, g.w, g.h);
        w = g.w;
        h = g.h;
    } else if (g.positioned && (w != g.w || h != g.h)) {
        // The window system scaled the size for a high-DPI monitor: keep the chosen centre, and
        // the top-left corner on the monitor.
        x = g.x + (g.w - w) / 2;
        // A 720-high window chosen at y 50 that came out 1080 high moves to 50 - 180 = -130, which
        // keeps its centre at 410; the loop below then pulls it down to the area's top.
        y = g.y + (g.h - h) / 2;
        for (const ScreenArea& a : areas)
            if (g.x >= a.x && g.x < a.x + a.w && g.y >= a.y && g.y < a.y + a.h) {
                x = std::max(x, a.x);
                y = std::max(y, a.y);
            }
    }
    if (g.positioned) glfwSetWindowPos(win_, x, y);
    glfwShowWindow(win_);
    if (!g.positioned) glfwGetWindowPos(win_, &x, &y);
    // Recorded before maximising, so the maximised rectangle never becomes the one to restore.
    restored_ = WindowGeometry{x, y, w, h, false, true, true};
    glfwSetWindowPosCallback(win_, OnMoved);
    glfwSetWindowSizeCallback(win_, OnResized);
    if (g.maximised) glfwMaximizeWindow(win_);
}

namespace {

bool Restored(GLFWwindow* w) { return !glfwGetWindowAttrib(w, GLFW_MAXIMIZED) && !glfwGetWindowAttrib(w, GLFW_ICONIFIED); }

}  // namespace

void Window::OnMoved(GLFWwindow* w, int x, int y) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    if (!self || !Restored(w)) return;
    self->restored_.x = x;
    self->restored_.y = y;
}

void Window::OnResized(GLFWwindow* w, int width, int height) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
    // A maximised, iconified or zero-sized window leaves the last usable size in place.
    if (!self || !Restored(w) || width <= 0 || height <= 0) return;
    self->restored_.w = width;
    self->restored_.h = height;
}

WindowGeometry Window::Geometry() const {
    WindowGeometry g = restored_;
    if (win_) g.maximised = glfwGetWindowAttrib(win_, GLFW_MAXIMIZED) != 0;
    return g;
}

}  // namespace tf::desktop
