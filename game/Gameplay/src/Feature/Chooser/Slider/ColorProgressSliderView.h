#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorSliderView.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"

namespace quillon {

/// The level's colours as stops along a line, above the field. It takes no input.
class ColorProgressSliderView final : public Component, public IAnimatedView {
public:
    static constexpr Vec2 Size{960, 100};

    struct Parts {
        Handle<CanvasGroup> canvasGroup;
        Handle<Node> rect;
        /// Of the screen's row in which it lies.
        Handle<LayoutElement> row;
        Template<ColorSliderView> colorSliderPrefab;
    };

    explicit ColorProgressSliderView(Parts parts) : parts_(std::move(parts)) {}

    Node& Content() const { return *parts_.rect; }
    /// Makes the row high enough; the bottom panel gives up as much in a level with the slider.
    void TakeRoom() const { parts_.row->SetHeight({.min = Size.y, .preferred = 1.6F * Size.y}); }
    Handle<ColorSliderView> SpawnSlider() const { return parts_.colorSliderPrefab.Instantiate(Content()); }

    Node& AnimatedTransform() const override { return Content(); }
    CanvasGroup& AnimatedCanvasGroup() const override { return *parts_.canvasGroup; }

private:
    Parts parts_;
};

/// Puts the slider in the middle of `root`. It is invisible until its entry.
Handle<ColorProgressSliderView> BuildColorProgressSlider(Node& root);

}  // namespace quillon
