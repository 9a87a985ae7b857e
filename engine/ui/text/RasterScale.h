#pragma once

#include <cstdint>
#include <optional>

namespace quillon {

/// Chooses the scale at which a text's glyphs are rasterised: the one shown while that holds still, and one of
/// very few while it changes from frame to frame, so that a tween does not fill the atlas.
class RasterScale {
public:
    /// Called for each frame that is drawn. `natural` is the scale of a node that is not scaled itself.
    float Choose(float shown, float natural, std::int64_t frame);

    /// The last choice was a stand-in: one more frame should be drawn even if nothing changes.
    bool IsMoving() const { return moving_; }

private:
    float shown_ = 0;
    std::optional<std::int64_t> frame_;
    bool moving_ = false;
};

}  // namespace quillon
