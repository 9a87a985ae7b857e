/*
 * Draws a sprite over the node's rectangle by one of several routes. Draw takes the rectangle from
 * PictureRect and hands it to a partial fill, a blur, a styled shape, nine slices or a plain quad,
 * whichever applies first. The setters go through Change, so that only a value that differs can
 * mark the node as changed.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace quillon {
namespace {

/// The part of a straight fill that shows, in fractions of the whole.
Rect FilledPart(Fill fill, float amount) {
    // Here y runs upward, so a fill from the top at 0.25 shows from 0.75 to 1.
    if (fill == Fill::FromLeft) return {{0, 0}, {amount, 1}};
    if (fill == Fill::FromRight) return {{1 - amount, 0}, {1, 1}};
    if (fill == Fill::FromBottom) return {{0, 0}, {1, amount}};
    return {{0, 1 - amount}, {1, 1}};
}

/// A fan of triangles, one for each eighth of the turn.
void DrawSweep(DrawList& list, const Rect& rect, const Sprite& sprite, Color color, float turns, float sense) {
    const auto edgeAt = [&](float eighths) {
        const float angle = eighths * std::numbers::pi_v<float> / 4;
        const Vec2 ray(std::sin(angle) * sense, std::cos(angle));
        // Dividing by twice the longer component carries the ray to the edge of the unit square:
        // at one eighth, 0.71 and 0.71 are divided by 1.41, which gives the corner. Corners fall
        // on whole eighths, so no triangle cuts one off.
        return rect.At(0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    for (int eighth = 0; eighth < std::ceil(turns * 8); ++eighth) {
        // The last triangle stops at the exact amount: 0.3 of a turn is 2.4 eighths, drawn as
        // three triangles of which the third spans 2 to 2.4.
        const std::array triangle{rect.Center(), edgeAt(eighth), edgeAt(std::min(eighth + 1.0F, turns * 8))};
        list.AddPart(triangle, rect, sprite, color);
    }
}

void DrawFilled(DrawList& list, const Rect& rect, const Sprite& sprite, Color color, Fill fill, float amount) {
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        return DrawSweep(list, rect, sprite, color, amount, fill == Fill::Clockwise ? 1 : -1);
    }
    const auto [from, to] = FilledPart(fill, amount);
    const Rect texels = sprite.rect.ToRect();
    list.AddQuad({rect.At(from), rect.At(to)}, sprite.texture, {texels.At(from), texels.At(to)}, color);
}

void DrawSliced(DrawList& list, const Rect& rect, const Sprite& sprite, Color color) {
    // Borders that do not fit shrink alike on both axes, so that corners stay round.
    const Vec2 room = rect.Size() / glm::max(sprite.border.Total(), 1e-3F);
    // A rectangle 30 wide with side borders of 40 in total gets 0.75; the 1 keeps borders from
    // growing where there is room to spare.
    const float fit = std::min({room.x, room.y, 1.0F});
    const auto lines = [&](const Rect& outer, float scale) {
        const auto [left, bottom, right, top] = sprite.border;
        const Rect inner = outer.Inset({left * scale, bottom * scale, right * scale, top * scale});
        return std::array{outer.min, inner.min, inner.max, outer.max};
    };
    const auto points = lines(rect, fit);
    // The texel borders are not shrunk by the fit, so a squeezed corner still shows its whole
    // picture.
    const auto texels = lines(sprite.rect.ToRect(), sprite.pixelsPerUnit);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            list.AddQuad(cell(points), sprite.texture, cell(texels), color);
        }
    }
}

}  // namespace

Image::Image(Options options) : Graphic(options.color, options.raycastTarget), options_(std::move(options)) {
    SetFillAmount(options_.fillAmount);
}

Image::Options Image::CurrentOptions() const {
    Options current = options_;
    current.color = GetColor();
    current.raycastTarget = IsRaycastTarget();
    return current;
}

void Image::SetFillAmount(float amount) {
    // The comparison is false for NaN too, which thus becomes 0.
    Change(options_.fillAmount, amount > 0 ? std::min(amount, 1.0F) : 0);
}

void Image::SetMaterialFloat(std::string_view name, float value) {
    // A copy is altered, so that Change can still compare it with the old material.
    Material material = options_.material.value_or(Material());
    material.floats[std::string(name)] = value;
    Change(options_.material, {std::move(material)});
}

void Image::Draw(DrawList& list, Color color) {
    const Sprite& sprite = options_.sprite;
    const Rect rect = PictureRect();
    const float blur = options_.material ? options_.material->GetFloat(Material::BlurSize).value_or(0) : 0;
    if (options_.fill != Fill::None) {
        DrawFilled(list, rect, sprite, color, options_.fill, options_.fillAmount);
    } else if (blur > 0) {
        list.AddBlurred(rect, sprite, color, blur);
    } else if (options_.radius != Corners() || options_.bottomColor) {
        list.AddShape(rect, {.radius = options_.radius, .bottomFill = options_.bottomColor}, color, sprite);
    } else if (sprite.border != Insets()) {
        DrawSliced(list, rect, sprite, color);
    } else {
        list.AddQuad(rect, sprite.texture, sprite.rect.ToRect(), color);
    }
}

Rect Image::PictureRect() const {
    const Node& node = GetNode();
    const Vec2 picture = options_.sprite.rect.size;
    if (!options_.keepAspect || picture.x <= 0 || picture.y <= 0) return node.LocalRect();
    const Vec2 room = node.Size() / picture;
    const Vec2 size = picture * std::min(room.x, room.y);
    // The local origin is the pivot: a 200 by 100 picture in a 100 by 100 node becomes 100 by 50,
    // and with a pivot of 0.5 on both axes starts at -50, -25.
    return Rect::FromSize(-node.Pivot() * size, size);
}

}  // namespace quillon
