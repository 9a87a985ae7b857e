#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry/Color.h"
#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// The side of its cell that a piece leans on, so that the pieces meet: a row's value with a column's, or `None`.
/// The numbers are decimal, and yet it is their bits that are combined and tested.
enum class SplitImagePosition : std::int32_t {
    None = 0,
    Left = 1,
    Middle = 10,
    Right = 100,
    Top = 11111000,
    Bottom = 11110000
};

constexpr SplitImagePosition operator|(SplitImagePosition row, SplitImagePosition column) {
    return static_cast<SplitImagePosition>(static_cast<std::int32_t>(row) | static_cast<std::int32_t>(column));
}

/// One level's piece of a pixel picture.
struct SplitImageData {
    /// Row by row, from the bottom.
    std::vector<Color> Pixels;
    /// Of its bottom left pixel in the picture.
    Vec2Int Offset{};
    Vec2Int Size{};
    SplitImagePosition Position = SplitImagePosition::None;

    bool operator==(const SplitImageData&) const = default;
};

}  // namespace quillon
