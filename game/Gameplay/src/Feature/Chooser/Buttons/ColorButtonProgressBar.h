#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/graphics/Image.h"

namespace quillon {

/// The ring around a colour's button.
class ColorButtonProgressBar final : public Component {
public:
    struct Parts {
        std::vector<Handle<Image>> progressBars;
        /// Their outline, which runs `progressOffset` ahead.
        Handle<Image> strokeProgressBar;
        float progressOffset = 0.008F;
        Seconds fillTime = 0.3s;
        Ease ease = Ease::OutCubic;
    };

    explicit ColorButtonProgressBar(Parts parts) : parts_(std::move(parts)) {}

    /// Glides there; a full ring closes at once.
    void SetFillCount(float fill);

private:
    void SetFloat(float value) const;

    Parts parts_;
    Tween currentTween_;
};

}  // namespace quillon
