#pragma once

#include "engine/core/geometry/Color.h"
#include "game/Theme/Look.h"

namespace quillon {

/// Picks a colour for marks that must show on a piece of any colour.
struct DarkLightColorConfig {
    Color lightColor = Color::White.WithAlpha(0.3F);
    Color darkColor = theme::colors::Ink.WithAlpha(0.2F);
    /// The luminance above which a colour counts as light.
    float grayScaleThreshold = 0.5F;

    constexpr Color GetColor(Color color) const {
        const float luminance = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
        return luminance > grayScaleThreshold ? darkColor : lightColor;
    }
};

}  // namespace quillon
