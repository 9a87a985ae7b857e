#pragma once

#include <array>
#include <span>

#include "engine/core/geometry/Geometry.h"
#include "game/Gameplay/src/Infrastructure/Tuning/OutlineCornerConfig.h"

namespace quillon {

struct CornerSetting {
    CornerType alignment = CornerType::Disabled;
    bool enabled = false;
    /// A concave corner.
    bool isReverted = false;

    bool operator==(const CornerSetting&) const = default;
};

/// An upright side starts at its top, a level one at its left. An end is cropped where the border turns outward.
struct SideSetting {
    bool enabled = false;
    bool startCropped = false;
    bool endCropped = false;

    bool operator==(const SideSetting&) const = default;
};

/// The parts of one cell's outline.
struct OutlineParts {
    SideSetting left, top, right, bottom;
    CornerSetting leftTopCorner, rightTopCorner, leftBottomCorner, rightBottomCorner;

    bool operator==(const OutlineParts&) const = default;
};

/// Which parts join the outlines of a group's cells into one border.
namespace OutlineRules {

/// Bits for the neighbours that belong to the group.
enum NeighborFlags : unsigned {
    None = 0,
    Left = 1,
    Right = 2,
    Top = 4,
    Bottom = 8,
    LeftTop = 16,
    RightTop = 32,
    LeftBottom = 64,
    RightBottom = 128
};

unsigned GetNeighborCells(std::span<const Vec2Int> cellsGroup, Vec2Int cell);

/// For the corner `side`, whose neighbours are `xFlag` beside it, `yFlag` above or below it and `xyFlag` across it.
CornerSetting GetCornerAlignment(CornerType side, unsigned flags, NeighborFlags xFlag, NeighborFlags yFlag,
                                 NeighborFlags xyFlag, bool innerOutline);
/// The concave corner at that place, which points the opposite way.
CornerSetting Revert(CornerType alignment);

OutlineParts PartsFor(unsigned flags, bool innerOutline);

}  // namespace OutlineRules

}  // namespace quillon
