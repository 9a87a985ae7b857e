/*
 * Fits the canvas into the window and converts points between them, turning the y axis over.
 */
#include "engine/core/geometry/Viewport.h"

#include <algorithm>

namespace quillon {

Viewport::Viewport(Vec2Int windowPixels) : pixels_(glm::max(windowPixels, 1)) {
    const Vec2 fit = Vec2(pixels_) / LeastCanvasSize;
    pixelsPerUnit_ = std::min(fit.x, fit.y);
    // Division may round just below the least size, hence the max. A 1280 x 800 window gives 3072
    // x 1920 units, a canvas 1440 wide and margins of 816.
    const Vec2 window = glm::max(Vec2(pixels_) / pixelsPerUnit_, LeastCanvasSize);
    canvasSize_ = {std::min(window.x, window.y * WidestAspect), window.y};
    margin_ = (window.x - canvasSize_.x) / 2;
}

Vec2 Viewport::ToCanvas(Vec2 pixel) const {
    return {pixel.x / pixelsPerUnit_ - margin_, canvasSize_.y - pixel.y / pixelsPerUnit_};
}

Vec2 Viewport::ToWindow(Vec2 point) const {
    return Vec2(point.x + margin_, canvasSize_.y - point.y) * pixelsPerUnit_;
}

}  // namespace quillon
