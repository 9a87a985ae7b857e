#pragma once

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// How the game's one space lies in the window. The canvas is at least 1080 x 1920 units and grows to the
/// window's shape; beyond 3:4 it stops growing and stands in the middle, with margins at its sides.
class Viewport {
public:
    static constexpr Vec2 LeastCanvasSize{1080, 1920};
    static constexpr float WidestAspect = 3.0F / 4;

    explicit Viewport(Vec2Int windowPixels = {540, 960});

    Vec2Int WindowPixels() const { return pixels_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 CanvasSize() const { return canvasSize_; }

    /// The whole window in canvas units, margins included.
    Rect WindowRect() const { return {{-margin_, 0}, {canvasSize_.x + margin_, canvasSize_.y}}; }

    /// Window pixels count from the top left, canvas units from the bottom left of the canvas.
    Vec2 ToCanvas(Vec2 pixel) const;
    Vec2 ToWindow(Vec2 point) const;

    bool operator==(const Viewport&) const = default;

private:
    Vec2Int pixels_;
    float pixelsPerUnit_;
    Vec2 canvasSize_;
    float margin_;
};

}  // namespace quillon
