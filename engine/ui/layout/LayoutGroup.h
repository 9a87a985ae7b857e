#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout/LayoutController.h"

namespace quillon {

/// Places its node's children, each anchored to the top left corner.
///
/// A child is moved only when its place in the layout changes, so a tween may take it away from there meanwhile.
/// `RebuildLayout` brings every child back.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    /// False for a child that is switched off, being destroyed, or ignored by its `LayoutElement`.
    static bool TakesPart(const Node& child);

protected:
    /// A stretch of one axis, counted from the left or from the top.
    struct Span {
        float start = 0;
        float size = 0;

        bool operator==(const Span&) const = default;
    };

    /// The children that take part, in order.
    std::vector<Node*> Members() const;
    /// What the padding leaves of the node.
    Span Inside(Axis axis, const Insets& padding) const;

    /// A span for each of the members.
    virtual std::vector<Span> Plan(Axis axis, const std::vector<Node*>& members) const = 0;

private:
    struct Slot {
        Handle<Node> member;
        Span span;
    };

    void Arrange(Axis axis) final;
    void Forget() final { slots_ = {}; }
    void OnChildrenChanged() final { Invalidate(); }

    std::array<std::vector<Slot>, 2> slots_;
};

}  // namespace quillon
