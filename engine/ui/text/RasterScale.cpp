#include "engine/ui/text/RasterScale.h"

#include <cmath>

namespace quillon {
namespace {

/// How far glyphs may be stretched before larger ones are taken. Enough for a punch or an overshoot.
constexpr float MostStretch = 1.3F;

/// Turning a node changes the length of its axes in the last digits.
constexpr float Noise = 1e-5F;

}  // namespace

float RasterScale::Choose(float shown, float natural, std::int64_t frame) {
    const bool changed = std::abs(shown - shown_) > shown * Noise;
    if (changed) shown_ = shown;
    // A change that follows a still screen may be a single jump.
    moving_ = changed && frame_ && frame - *frame_ <= 1;
    frame_ = frame;
    return moving_ ? natural * std::exp2(std::ceil(std::log2(shown / natural / MostStretch))) : shown_;
}

}  // namespace quillon
