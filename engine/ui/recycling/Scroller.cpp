/*
 * Turns pointer travel into a position counted in cells, and keeps the pull without ends apart
 * from the position it reports.
 */
#include "engine/ui/recycling/Scroller.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

/// In cells.
constexpr float LongestOverrun = 0.3F;

}  // namespace

void Scroller::SetPosition(float position) {
    position_ = pulledTo_ = position;
    OnValueChanged.Raise(position);
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (!TakesDrags()) return;
    pulledTo_ += (options_.direction == Axis::Horizontal ? -event.delta.x : event.delta.y) / pitch_;
    const float inside = options_.loop ? pulledTo_ : std::clamp(pulledTo_, 0.0F, static_cast<float>(totalCount_ - 1));
    const float beyond = pulledTo_ - inside;
    // Pulled one cell past an end, it shows 0.3 * 1 / 1.3, about 0.23; the overrun nears 0.3 but
    // never reaches it.
    position_ = inside + LongestOverrun * beyond / (LongestOverrun + std::abs(beyond));
    OnValueChanged.Raise(position_);
}

}  // namespace quillon
