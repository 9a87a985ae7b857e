#pragma once

#include <optional>

#include "engine/render/ShapeStyle.h"
#include "engine/ui/graphics/Graphic.h"

namespace quillon {

/// A rounded rectangle over its node, sharp at any size. It and its border are never thinner than a pixel.
class Shape final : public Graphic {
public:
    struct Options {
        /// The graphic's colour, which is the fill's. Its alpha fades the border too.
        Color color = Color::White;
        Corners radius;
        /// Makes the fill a gradient, from `color` at the top to this at the bottom. Faded by `color`'s alpha.
        std::optional<Color> bottomColor;
        /// The border lies inside the rectangle.
        float borderWidth = 0;
        Color borderColor = Color::Black;
        /// Only a ring, as wide as the border and drawn in `color`.
        bool hollow = false;
        /// The edge fades from this far inside the rectangle to as far outside it: a shadow or a glow.
        float softness = 0;
        bool raycastTarget = true;
    };

    Shape() : Shape(Options{}) {}
    explicit Shape(const Options& options) : Graphic(options.color, options.raycastTarget), options_(options) {}
    Options CurrentOptions() const;

    void SetRadius(Corners radius) { Change(options_.radius, radius); }
    void SetBottomColor(std::optional<Color> color) { Change(options_.bottomColor, color); }
    void SetBorderWidth(float width) { Change(options_.borderWidth, width); }
    void SetBorderColor(Color color) { Change(options_.borderColor, color); }
    void SetSoftness(float softness) { Change(options_.softness, softness); }

    void Draw(DrawList& list, Color color) override;

private:
    Options options_;
};

}  // namespace quillon
