#include "interface/ui_manager.h"

namespace tf {

// The map camera resets its view here once it exists; headless there is no view to reset.
void UIManagerCS::CenterMap() {}

// The map camera moves to an off-screen unit here once it exists; headless nothing is off screen.
void UIManagerCS::BringUnitIntoView(int udx) {}

}  // namespace tf
