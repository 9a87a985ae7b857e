#pragma once

#include "engine/core/Subscription.h"
#include "engine/ui/layout/Layout.h"

namespace quillon {

/// A component that sizes or places nodes. It listens to the scene only while it is out of date, so a still screen
/// costs nothing.
class LayoutController : public Component {
public:
    /// Has it run before the next frame is drawn.
    void Invalidate();

protected:
    /// Sizes its own node; called children first.
    virtual void Fit(Axis /*axis*/) {}
    /// Sizes and places its node's children; called parents first.
    virtual void Arrange(Axis /*axis*/) {}
    /// Drops what it remembers of its last run.
    virtual void Forget() {}

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Invalidate();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnResized() override { Invalidate(); }

private:
    friend void RebuildLayout(Node& node);

    void StartAfresh();
    /// Runs the whole nest of layouts that the node belongs to.
    static void Settle(Node& node);
    static void SettleBelow(const Node& node);

    bool stale_ = false;
    Subscription waiting_;
};

namespace detail {

/// The node's first enabled component that is a `T`, or null.
template <class T>
T* FindEnabled(const Node& node) {
    for (Component& component : node.Components()) {
        if (auto* match = dynamic_cast<T*>(&component); match && component.IsEnabled()) return match;
    }
    return nullptr;
}

}  // namespace detail
}  // namespace quillon
