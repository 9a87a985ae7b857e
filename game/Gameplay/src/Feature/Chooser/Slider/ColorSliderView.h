#pragma once

#include "engine/motion/Tween.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorNodeView.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"

namespace quillon {

/// One colour of the slider: its stop, and the bar to the next, which fills once the colour is complete.
class ColorSliderView final : public Component {
public:
    struct Parts {
        Handle<ColorNodeView> node;
        Handle<Node> fillRect;
        Handle<Image> sliderImage;
        Seconds fillTime = 0.45s;
        Ease fillEase = Ease::InOutSine;
    };

    explicit ColorSliderView(Parts parts) : parts_(std::move(parts)) {}

    const ColorInfo& GetColorInfo() const { return colorInfo_; }
    ColorNodeView& NodeView() const { return *parts_.node; }

    /// `backgroundParent` is this view's parent.
    void Setup(ColorNodePosition position, const ColorInfo& info, Node& backgroundParent);
    void UpdateState(bool isChosen, float fill);
    void KillCurrentAnimation() const { currentTween_.Kill(); }

private:
    void AnimateFill();

    Parts parts_;
    ColorNodePosition nodePosition_ = ColorNodePosition::First;
    ColorInfo colorInfo_;
    Tween currentTween_;
};

}  // namespace quillon
