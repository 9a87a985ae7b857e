#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/Control.h"

namespace quillon {

/// A value in a range, running from the left of its node to the right. Not interactable, it is a progress bar.
class Slider : public Control, public IDragHandler {
public:
    struct Options {
        /// Anchored from its parent's left edge as far as the value. Optional.
        Handle<Node> fill;
        /// Anchored at the value within its parent, whose width is then the pointer's range. Optional.
        Handle<Node> knob;
        float min = 0;
        float max = 1;
        float value = 0;
        bool interactable = true;
    };

    Slider();
    explicit Slider(Options options);

    Options CurrentOptions() const;

    /// For every change, the player's or the code's.
    Event<float> OnValueChanged;

    float Value() const { return options_.value; }
    /// Clamped to the range.
    void SetValue(float value);
    /// The value as a fraction of the range.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return TakesInput(); }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

protected:
    void Awake() override { PlaceParts(); }

private:
    void Follow(Vec2 pointer);
    void PlaceParts() const;

    Options options_;
};

}  // namespace quillon
