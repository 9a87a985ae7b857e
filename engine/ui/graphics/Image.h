#pragma once

#include <optional>

#include "engine/render/ShapeStyle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Material.h"

namespace quillon {

/// Which part of an image shows while its fill amount is below 1. The radial ones sweep from twelve o'clock.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite over its node's rectangle; with no sprite, a plain block of colour.
/// A fill, a blur, round corners and the sprite's nine-slice border exclude each other, and hold in that order.
class Image final : public Graphic {
public:
    struct Options {
        Sprite sprite;
        Color color = Color::White;
        /// Fits the sprite into the rectangle, around the node's pivot, instead of stretching it.
        bool keepAspect = false;
        /// Rounds the picture off. Smoother and cheaper than a mask.
        Corners radius;
        /// Tints the picture with a gradient, from `color` at the top to this at the bottom.
        std::optional<Color> bottomColor;
        Fill fill = Fill::None;
        float fillAmount = 1;
        std::optional<Material> material;
        bool raycastTarget = true;
    };

    Image() : Image(Options{}) {}
    explicit Image(Options options);
    Options CurrentOptions() const;

    const Sprite& GetSprite() const { return options_.sprite; }
    void SetSprite(Sprite sprite) { Change(options_.sprite, std::move(sprite)); }
    void SetKeepAspect(bool keep) { Change(options_.keepAspect, keep); }
    void SetRadius(Corners radius) { Change(options_.radius, radius); }
    void SetBottomColor(std::optional<Color> color) { Change(options_.bottomColor, color); }

    float FillAmount() const { return options_.fillAmount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount);
    void SetFill(Fill fill) { Change(options_.fill, fill); }

    const std::optional<Material>& GetMaterial() const { return options_.material; }
    /// Gives the image a material if it has none.
    void SetMaterialFloat(std::string_view name, float value);

    void Draw(DrawList& list, Color color) override;

private:
    Rect PictureRect() const;

    Options options_;
};

}  // namespace quillon
