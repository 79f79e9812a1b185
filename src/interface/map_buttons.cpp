#include "interface/ui_manager.h"

namespace tf {

// While a scroll or zoom button is held, a press on a hex belongs to the button.
bool UIManagerCS::IsMapMoving() const { return _scrollDir != "X" || _zoomDir != "X"; }

void UIManagerCS::SetScrollLeft() { _scrollDir = "L"; }
void UIManagerCS::SetScrollRight() { _scrollDir = "R"; }
void UIManagerCS::SetScrollUp() { _scrollDir = "U"; }
void UIManagerCS::SetScrollDn() { _scrollDir = "D"; }
void UIManagerCS::XScroll() { _scrollDir = "X"; }
void UIManagerCS::SetZoomIn() { _zoomDir = "I"; }
void UIManagerCS::SetZoomOut() { _zoomDir = "O"; }
void UIManagerCS::SetZoomOff() { _zoomDir = "X"; }

// The held buttons only guard the hexes; the view moves by dragging and zooming alone.
void UIManagerCS::ScrollMap() {}
void UIManagerCS::ZoomIn() {}
void UIManagerCS::ZoomOut() {}
void UIManagerCS::ZoomMap() {}
void UIManagerCS::ZoomMap(float, float) {}

}  // namespace tf
