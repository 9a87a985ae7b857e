/*
 * Turns the spans that a subclass plans for one axis into sizes and positions of the children that
 * take part. For each axis it remembers which child held a slot and with what span. Size is set on
 * every run, position only when that memory differs.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace quillon {

bool LayoutGroup::TakesPart(const Node& child) {
    const auto* element = detail::FindEnabled<LayoutElement>(child);
    return child.IsActive() && !child.IsDestroyPending() && !(element && element->IsIgnored());
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (Node& child : GetNode().Children()) {
        if (TakesPart(child)) members.push_back(&child);
    }
    return members;
}

LayoutGroup::Span LayoutGroup::Inside(Axis axis, const Insets& padding) const {
    return {Along(axis, {padding.left, padding.top}), Along(axis, GetNode().Size() - padding.Total())};
}

void LayoutGroup::Arrange(Axis axis) {
    const auto members = Members();
    const auto spans = Plan(axis, members);
    auto& slots = slots_[static_cast<std::size_t>(axis)];
    slots.resize(members.size());

    for (std::size_t i = 0; i < members.size(); ++i) {
        Node& member = *members[i];
        const Span span = spans[i];
        const Vec2 pivot = member.Pivot();
        Vec2 position = member.AnchoredPosition();
        if (slots[i].member.Get() != &member || slots[i].span != span) {
            slots[i] = {member, span};
            // Spans count downward while y points up: a start of 10, a size of 40 and a pivot y of
            // 0.25 give -10 - 40 * 0.75 = -40.
            const Vec2 atPivot{span.start + span.size * pivot.x, -span.start - span.size * (1 - pivot.y)};
            // The other axis keeps its present position, which its own run decides.
            position = WithAlong(axis, position, Along(axis, atPivot));
        }
        member.Place({WithAlong(axis, member.Size(), span.size), Anchor::TopLeft, position, pivot});
    }
}

}  // namespace quillon
