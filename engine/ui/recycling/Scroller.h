#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace quillon {

/// A position among cells that the pointer drags: 0 is the first cell, 1 the second. It stays wherever it is let go,
/// so its owner decides where it comes to rest.
class Scroller final : public Component, public IDragHandler {
public:
    struct Options {
        /// Later cells lie to the right, or below.
        Axis direction = Axis::Horizontal;
        bool draggable = true;
        /// Otherwise a drag past either end meets resistance, and never gets half a cell out.
        bool loop = false;
    };

    Scroller() = default;
    explicit Scroller(Options options) : options_(options) {}
    Options CurrentOptions() const { return options_; }

    /// Whenever the position is set or dragged.
    Event<float> OnValueChanged;

    Axis Direction() const { return options_.direction; }
    bool Loops() const { return options_.loop; }
    bool IsDraggable() const { return options_.draggable; }
    void SetDraggable(bool draggable) { options_.draggable = draggable; }
    void SetTotalCount(int count) { totalCount_ = count; }
    /// How far the pointer moves to pass one cell, in canvas units.
    void SetPitch(float pitch) { pitch_ = pitch; }

    float Position() const { return position_; }
    /// A drag that is under way goes on from here.
    void SetPosition(float position);

    bool TakesDrags() const override { return options_.draggable && totalCount_ > 0; }
    void OnDrag(const PointerEvent& event) override;

private:
    Options options_;
    int totalCount_ = 0;
    float pitch_ = 100;
    float position_ = 0;
    /// Where the drag would be with no ends.
    float pulledTo_ = 0;
};

}  // namespace quillon
