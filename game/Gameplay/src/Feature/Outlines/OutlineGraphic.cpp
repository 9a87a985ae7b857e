/*
 * Draws one cell's border as four quarters, each made of up to two straight strips and a bend.
 * Draw settles thickness and radius, then gives each corner the ends of the two sides that meet
 * there. The pen trims those strips so that they do not overlap the bends or the strips of
 * neighbouring cells.
 */
#include "game/Gameplay/src/Feature/Outlines/OutlineGraphic.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace quillon {

namespace {

Rect Between(Vec2 first, Vec2 second) {
    return {glm::min(first, second), glm::max(first, second)};
}

/// The diagonal along which a bend points, as -1 or 1 on each axis.
Vec2 Facing(CornerType bend) {
    // The table is built once from the configured rotations. An unrotated bend faces (-1, 1), up
    // and to the left, and rounding removes the small errors of the rotation so that the axes are
    // exact.
    static const auto Diagonals = [] {
        std::array<Vec2, static_cast<std::size_t>(CornerType::RightBottom) + 1> diagonals{};
        for (const auto& [alignment, rotation] : OutlineCornerConfig().cornerAlignmentSettings) {
            diagonals.at(static_cast<std::size_t>(alignment)) =
                glm::round(Affine::From({}, rotation, Vec2(1)) * Vec2(-1, 1));
        }
        return diagonals;
    }();
    return Diagonals.at(static_cast<std::size_t>(bend));
}

/// Draws a border in quarters, each from one corner of the rectangle to its middle.
struct Pen {
    DrawList& list;
    Rect rect;
    OutlineStyle style;
    Color color;

    struct SideEnd {
        bool enabled;
        bool cropped;
    };

    void Quarter(CornerType place, const CornerSetting& corner, SideEnd upright, SideEnd level) const {
        if (!upright.enabled && !level.enabled && !corner.enabled) return;
        const Vec2 outward = Facing(place);
        // Turns a direction into a fraction of the rectangle: (-1, 1) becomes (0, 1), its left top
        // corner.
        const Vec2 tip = rect.At(outward / 2.0F + 0.5F);
        const Vec2 innerTip = tip - outward * style.thickness;

        // Cells that touch only at this corner each keep a bend of their own.
        const bool convex = upright.enabled && level.enabled;
        if (convex) Bend(tip, outward, style.radius);
        if (corner.isReverted) Bend(innerTip, Facing(corner.alignment), style.thickness);

        const bool runsOn = corner.alignment == CornerType::Vertical || corner.alignment == CornerType::Horizontal;
        // Finds where a strip starts, measured inward from the tip. At a convex corner that is
        // where the bend ends. Elsewhere it is the cell's own edge, or one overhang further in
        // when cropped, because the neighbour's strip reaches that far. With an overhang of 4 the
        // strip starts 4 or 8 units in.
        const auto endOf = [&](SideEnd side) {
            return tip - outward * (convex ? style.radius : style.overhang * (side.cropped && !runsOn ? 2.0F : 1.0F));
        };
        // Both strips stop at the middle of the rectangle, where the quarter from the next corner
        // takes over.
        if (upright.enabled)
            list.AddShape(Between({tip.x, endOf(upright).y}, {innerTip.x, rect.Center().y}), {}, color);
        if (level.enabled) list.AddShape(Between({endOf(level).x, tip.y}, {rect.Center().x, innerTip.y}), {}, color);
    }

    /// One corner of a rounded ring.
    void Bend(Vec2 tip, Vec2 facing, float radius) const {
        // The whole ring is four radii wide, but only one radius of it is drawn, so a radius of 8
        // shows an 8 by 8 corner of a 32 by 32 ring.
        const ShapeStyle ring{
            .radius = radius, .fill = Color::Clear, .borderWidth = style.thickness, .borderColor = Color::White};
        list.AddShapePart(Between(tip, tip - facing * radius), Between(tip, tip - facing * radius * 4.0F), ring, color);
    }
};

}  // namespace

OutlineGraphic::Options OutlineGraphic::CurrentOptions() const {
    Options current = options_;
    // The colour in options_ is only the initial one; the current one is held by the base class.
    current.color = GetColor();
    return current;
}

void OutlineGraphic::Draw(DrawList& list, Color color) {
    if (!options_.shown) return;

    OutlineStyle style = options_.style;
    style.thickness = list.WholePixels(style.thickness);
    // A radius below the thickness would make the two strips overlap in the corner. It is compared
    // after the thickness has been rounded to whole pixels.
    style.radius = std::max(style.radius, style.thickness);
    const Pen pen{list, GetNode().LocalRect(), style, color};

    // These names bind by position, so they must follow the order of the members of OutlineParts.
    const auto& [left, top, right, bottom, leftTop, rightTop, leftBottom, rightBottom] = options_.parts;
    const auto start = [](const SideSetting& side) { return Pen::SideEnd{side.enabled, side.startCropped}; };
    const auto end = [](const SideSetting& side) { return Pen::SideEnd{side.enabled, side.endCropped}; };
    pen.Quarter(CornerType::LeftTop, leftTop, start(left), start(top));
    pen.Quarter(CornerType::RightTop, rightTop, start(right), end(top));
    pen.Quarter(CornerType::LeftBottom, leftBottom, end(left), start(bottom));
    pen.Quarter(CornerType::RightBottom, rightBottom, end(right), end(bottom));
}

}  // namespace quillon
