/*
 * An RGBA image in memory, with width * height pixels, and its conversion from and to PNG.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry/Color.h"

namespace quillon {

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< In reading order.
};

RasterImage DecodePng(std::string_view png);
std::string EncodePng(const RasterImage& image);

}  // namespace quillon
