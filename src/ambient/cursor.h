#pragma once
// The pointer's look: the system cursor normally, a wait cursor while the computer acts.

#include <string>

#include "platform/platform.h"

namespace tf {

class HandleCursor : public Component {
public:
    explicit HandleCursor(Platform& pf) : pf_(pf) {}

    std::string Normal = "cursor_normal";  // kept for the scene; the system cursor is used instead
    std::string Wait = "cursor_wait";
    int cursorMode = 0;
    float hotSpotX = 0, hotSpotY = 0;

    void SetDefault();
    void SetWait();

    // The switcher on the main camera, if the scene has one.
    static HandleCursor* OnMainCamera(Scene& scene);

private:
    Platform& pf_;
};

}  // namespace tf
