/*
 * Keeps a value within its range and places the fill and the knob to match. Once built, changes
 * from the pointer and from code go through SetValue, which clamps, moves the parts and then
 * raises the event.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillon {

Slider::Slider() : Slider(Options{}) {}

Slider::Slider(Options options) : Control(options.interactable), options_(std::move(options)) {
    if (options_.min >= options_.max) throw std::invalid_argument("A slider's range is empty");
    options_.value = std::clamp(options_.value, options_.min, options_.max);
}

Slider::Options Slider::CurrentOptions() const {
    Options options = options_;
    // SetInteractable changes only Control's flag, so the copy in options_ may be out of date.
    options.interactable = IsInteractable();
    return options;
}

void Slider::SetValue(float value) {
    // std::clamp would let a NaN through.
    value = std::isnan(value) ? options_.min : std::clamp(value, options_.min, options_.max);
    if (std::exchange(options_.value, value) == value) return;
    PlaceParts();
    OnValueChanged.Raise(value);
}

float Slider::NormalizedValue() const {
    return (options_.value - options_.min) / (options_.max - options_.min);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // Control goes first, since Follow does nothing unless the control is pressed.
    Control::OnPointerDown(event);
    Follow(event.position);
}

void Slider::Follow(Vec2 pointer) {
    const Node& track = options_.knob ? *options_.knob->Parent() : GetNode();
    const Rect range = track.LocalRect();
    if (!IsPressed() || range.Width() <= 0) return;
    // On a track from -50 to 50, a pointer at 25 is three quarters along; beyond an end, SetValue
    // clamps.
    SetValue(std::lerp(options_.min, options_.max, (track.WorldToLocal(pointer).x - range.min.x) / range.Width()));
}

void Slider::PlaceParts() const {
    const float end = NormalizedValue();
    const auto span = [end](const Handle<Node>& part, float start) {
        if (part) part->SetAnchors({start, part->AnchorMin().y}, {end, part->AnchorMax().y});
    };
    span(options_.fill, 0);
    span(options_.knob, end);
}

}  // namespace quillon
