/*
 * Derives the outline parts of a cell from which of its eight neighbours belong to the same group.
 * GetNeighborCells packs the neighbours into bits, and PartsFor reads those bits for four sides
 * and four corners. Each corner depends on the three neighbours that touch it and on whether the
 * border is an inner or an outer one.
 */
#include "game/Gameplay/src/Feature/Outlines/OutlineRules.h"

#include <utility>

namespace quillon::OutlineRules {

unsigned GetNeighborCells(std::span<const Vec2Int> cellsGroup, Vec2Int cell) {
    // From the bottom row, each row from the left.
    constexpr NeighborFlags Around[3][3] = {
        {LeftBottom, Bottom, RightBottom}, {Left, None, Right}, {LeftTop, Top, RightTop}};
    unsigned flags = None;
    for (const Vec2Int& member : cellsGroup) {
        // A member one step right and one up gives (1, 1) and so RightTop. The cell itself gives
        // None, and repeated members change nothing.
        const Vec2Int step = member - cell;
        if (std::abs(step.x) <= 1 && std::abs(step.y) <= 1) flags |= Around[step.y + 1][step.x + 1];
    }
    return flags;
}

CornerSetting GetCornerAlignment(CornerType side, unsigned flags, NeighborFlags xFlag, NeighborFlags yFlag,
                                 NeighborFlags xyFlag, bool innerOutline) {
    const bool x = flags & xFlag;
    const bool y = flags & yFlag;
    const bool xy = flags & xyFlag;
    const auto plain = [](CornerType type) { return CornerSetting{.alignment = type, .enabled = true}; };

    // With both neighbours present no side passes here, so only an inner border with the diagonal
    // cell missing needs a filled notch.
    if (x && y) return innerOutline && !xy ? Revert(side) : CornerSetting();
    if (!x && !y) return plain(xy ? CornerType::Square : side);
    if (xy && innerOutline) return plain(CornerType::Square);
    // Where an outer border turns outward, its level side covers the corner alone.
    if (x) return plain(CornerType::Horizontal);
    // In an L of three cells, the cell beside the bend draws its level side through to the corner,
    // and the cell above or below it leaves the corner empty.
    return xy ? CornerSetting() : plain(CornerType::Vertical);
}

CornerSetting Revert(CornerType alignment) {
    const int value = static_cast<int>(alignment);
    const bool isBend = alignment >= CornerType::LeftTop && alignment <= CornerType::RightBottom;
    // Relies on opposite bends having values that add up to 5, so that 1 becomes 4 and 2 becomes
    // 3.
    return {.alignment = isBend ? static_cast<CornerType>(5 - value) : alignment,
            .enabled = alignment != CornerType::Disabled,
            .isReverted = true};
}

OutlineParts PartsFor(unsigned flags, bool innerOutline) {
    // A side is drawn only where no neighbour faces it, and an end is cropped only if both cells
    // there belong to the group. With Left and LeftTop set, the flags are 17: the top side is
    // drawn with its start cropped, and the left side is not drawn.
    const auto side = [&](NeighborFlags facing, unsigned atStart, unsigned atEnd) {
        return SideSetting{.enabled = !(flags & facing),
                           .startCropped = (flags & atStart) == atStart,
                           .endCropped = (flags & atEnd) == atEnd};
    };
    const auto corner = [&](CornerType type, NeighborFlags x, NeighborFlags y, NeighborFlags xy) {
        return GetCornerAlignment(type, flags, x, y, xy, innerOutline);
    };
    return {.left = side(Left, Top | LeftTop, Bottom | LeftBottom),
            .top = side(Top, Left | LeftTop, Right | RightTop),
            .right = side(Right, Top | RightTop, Bottom | RightBottom),
            .bottom = side(Bottom, Left | LeftBottom, Right | RightBottom),
            .leftTopCorner = corner(CornerType::LeftTop, Left, Top, LeftTop),
            .rightTopCorner = corner(CornerType::RightTop, Right, Top, RightTop),
            .leftBottomCorner = corner(CornerType::LeftBottom, Left, Bottom, LeftBottom),
            .rightBottomCorner = corner(CornerType::RightBottom, Right, Bottom, RightBottom)};
}

}  // namespace quillon::OutlineRules
