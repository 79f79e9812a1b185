#pragma once
// The scene's world labels (Scene::labels) as text over the map, sized with the view's zoom and
// left out while they would be too small to read.

#include "platform/gl/font.h"
#include "platform/gl/quad_batch.h"
#include "platform/scene.h"

namespace tf::gl {

// Into the batch already begun for a w x h frame; `uiScale` is the interface's, below which size
// in pixels a label is not drawn. Nothing at all when the scene has no labels.
void PaintWorldLabels(QuadBatch& q, Font& font, Scene& scene, int w, int h, float uiScale);

}  // namespace tf::gl
