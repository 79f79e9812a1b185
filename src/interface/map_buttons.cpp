#include "interface/ui_manager.h"

namespace tf {

// While a scroll or zoom button is held, a press on a hex belongs to the button.
bool UIManagerCS::IsMapMoving() const { return _scrollDir != "X" || _zoomDir != "X"; }

}  // namespace tf
