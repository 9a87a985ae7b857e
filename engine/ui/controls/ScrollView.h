#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace quillon {

/// Moves a larger child behind the window that its own node is. Give that node a mask, and a raycast target so
/// that the gaps in the content can be dragged too. Code may move the content as well.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    enum class Edges : std::uint8_t {
        Elastic,  ///< the content can be pulled past its ends, and springs back
        Clamped,
    };

    struct Options {
        /// Where it is smaller than the window, its pivot says which side it keeps to.
        Handle<Node> content;
        bool horizontal = false;
        bool vertical = true;
        Edges edges = Edges::Elastic;
        bool inertia = true;
        /// Canvas units for a notch of the wheel.
        float wheelStep = 160;
    };

    ScrollView();
    explicit ScrollView(Options options);

    Options CurrentOptions() const { return options_; }

    /// With the normalised position, in each frame in which the content has moved.
    Event<Vec2> OnValueChanged;

    Node& Content() const { return *options_.content; }
    void SetContent(Node& content) { options_.content = content; }

    /// An axis that is switched off is left alone.
    bool IsHorizontal() const { return options_.horizontal; }
    bool IsVertical() const { return options_.vertical; }
    void SetHorizontal(bool horizontal) { options_.horizontal = horizontal; }
    void SetVertical(bool vertical) { options_.vertical = vertical; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. 0 on an axis where all of it shows.
    Vec2 NormalizedPosition() const;
    /// Stops any movement.
    void SetNormalizedPosition(Vec2 position);

    bool IsDragging() const { return grip_.has_value(); }
    void StopMovement() { velocity_ = {}; }

    bool TakesDrags() const override { return options_.content && (options_.horizontal || options_.vertical); }
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { grip_.reset(); }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void Update() override;

    /// The anchored positions at which the content leaves no gap.
    Rect Range() const;
    Vec2 OnFreeAxes(Vec2 wanted, Vec2 otherwise) const;
    void MoveContent(Vec2 position) const;
    void Coast(float seconds);

    Options options_;
    /// During a drag, from the pointer to where the content would be with no edges.
    std::optional<Vec2> grip_;
    Vec2 velocity_{};
    std::optional<Vec2> lastPosition_;
};

}  // namespace quillon
