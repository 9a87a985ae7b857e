#pragma once

#include <span>

#include "engine/core/Color.h"

namespace quillon::ImageHelper {

/// Greys every colour that is not fully transparent, and gives it that alpha.
void SetGrayScale(std::span<Color> pixels, float contrastScaler, float alpha);

}  // namespace quillon::ImageHelper
