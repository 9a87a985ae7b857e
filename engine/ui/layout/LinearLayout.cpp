/*
 * Measures a row or a column from its members, and divides the node's inner room among them.
 * Measuring and planning use the same member sizes and the same combined total, so what the layout
 * asks for matches what it hands out. Each member first gets a cell, then a length and a place
 * inside it.
 */
#include "engine/ui/layout/LinearLayout.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

/// What one of several sizes, which add up to `total`, gets of `room`. All reach their least size, then their
/// preferred one in step, and then the flexible ones share the rest.
float Share(const LayoutSize& size, const LayoutSize& total, float room) {
    // Members do not shrink below their minimum, so a room that is too small overflows.
    if (room <= total.min) return size.min;
    if (room < total.preferred) {
        // For a size of 20 to 40 in a total of 50 to 100, a room of 75 is halfway and gives 30.
        // The two checks passed mean that total.preferred exceeds total.min, so the divisor is not
        // zero.
        return std::lerp(size.min, size.preferred, (room - total.min) / (total.preferred - total.min));
    }
    return size.preferred + (size.flexible > 0 ? (room - total.preferred) * size.flexible / total.flexible : 0);
}

}  // namespace

LayoutSize LinearLayout::Measure(Axis axis) const {
    const LayoutSize total = Combine(axis, MeasureEach(axis, Members()));
    const float padding = Along(axis, options_.padding.Total());
    return {total.min + padding, total.preferred + padding, total.flexible};
}

std::vector<LayoutSize> LinearLayout::MeasureEach(Axis axis, const std::vector<Node*>& members) const {
    std::vector<LayoutSize> sizes;
    for (const Node* member : members) {
        const float own = Along(axis, member->Size());
        // The weight of 1 under `Spread` widens the member's cell, while `Plan` still gives the
        // member its own length.
        sizes.push_back(KeepsSizes(axis) ? LayoutSize{own, own, Sizing(axis) == ChildSize::Spread ? 1.0F : 0.0F}
                                         : MeasureNode(*member, axis, Sizing(axis) == ChildSize::Fill));
    }
    return sizes;
}

LayoutSize LinearLayout::Combine(Axis axis, const std::vector<LayoutSize>& sizes) const {
    const bool along = axis == direction_;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    // Three members with a spacing of 10 have gaps of 20. The check for empty keeps the unsigned
    // size() - 1 from wrapping around.
    const float gaps = along && !sizes.empty() ? options_.spacing * static_cast<float>(sizes.size() - 1) : 0;

    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    return total;
}

std::vector<LayoutGroup::Span> LinearLayout::Plan(Axis axis, const std::vector<Node*>& members) const {
    const auto sizes = MeasureEach(axis, members);
    const LayoutSize total = Combine(axis, sizes);
    const Span inside = Inside(axis, options_.padding);
    const float before = Along(axis, RoomBefore(options_.align));

    std::vector<Span> spans;
    // The total's share of the room is the length of the whole block. A block of 120 in a room of
    // 200, with `before` at 0.5, starts 40 in; flexible members use up the spare room and leave
    // nothing to align.
    float start = inside.start + (inside.size - Share(total, total, inside.size)) * before;
    for (const LayoutSize& size : sizes) {
        const Span cell = axis == direction_ ? Span{start, Share(size, total, inside.size)} : inside;
        const float length = KeepsSizes(axis) ? size.preferred : Share(size, size, cell.size);
        spans.push_back({cell.start + (cell.size - length) * before, length});
        start += cell.size + options_.spacing;
    }
    return spans;
}

}  // namespace quillon
