/*
 * Turns its options into a ShapeStyle at each draw and adds one shape that fills the node's local
 * rectangle.
 */
#include "engine/ui/graphics/Shape.h"

#include "engine/render/DrawList.h"

namespace quillon {

Shape::Options Shape::CurrentOptions() const {
    Options current = options_;
    current.color = GetColor();
    current.raycastTarget = IsRaycastTarget();
    return current;
}

void Shape::Draw(DrawList& list, Color color) {
    // The alpha is taken out of the fill and applied to the whole shape instead, so that it fades
    // the border as well.
    ShapeStyle style{.radius = options_.radius,
                     .fill = color.WithAlpha(1),
                     .bottomFill = options_.bottomColor,
                     .borderWidth = options_.borderWidth,
                     .borderColor = options_.borderColor,
                     .softness = options_.softness};
    if (options_.hollow) {
        style.borderColor = std::exchange(style.fill, Color::Clear);
        style.bottomFill.reset();
    }
    list.AddShape(GetNode().LocalRect(), style, Color::White.WithAlpha(color.a));
}

}  // namespace quillon
