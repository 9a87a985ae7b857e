#pragma once

#include <array>

namespace quillon {

/// What an outline shows at one corner of its cell.
enum class CornerType {
    Disabled = 0,
    LeftTop = 1,
    RightTop = 2,
    LeftBottom = 3,
    RightBottom = 4,
    Vertical = 5,    ///< the border runs on, up or down
    Horizontal = 6,  ///< the border runs on, left or right
    Square = 7,      ///< it meets the border of the cell across the corner
};

struct CornerAlignmentSettings {
    CornerType alignment = CornerType::Disabled;
    /// Degrees, counter-clockwise from a bend that points to the top left.
    float rotation = 0;
};

/// Which way each of an outline's bends points.
struct OutlineCornerConfig {
    std::array<CornerAlignmentSettings, 4> cornerAlignmentSettings{{{CornerType::LeftTop, 0},
                                                                    {CornerType::LeftBottom, 90},
                                                                    {CornerType::RightBottom, 180},
                                                                    {CornerType::RightTop, 270}}};
};

}  // namespace quillon
