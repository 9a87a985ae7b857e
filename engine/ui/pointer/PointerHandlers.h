#pragma once

#include "engine/core/geometry/Geometry.h"

// What a component implements to hear of the pointer. An event starts at the topmost node under the pointer and
// climbs to the nearest one with a running handler of its kind; all of that node's handlers get it.
namespace quillon {

/// In canvas units.
struct PointerEvent {
    Vec2 position{};
    /// The movement in this frame. For a release with none, that of the frame before.
    Vec2 delta{};
    Vec2 pressPosition{};
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: released anywhere, or turned into another node's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release, when that is over the same handler.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// While false, drags pass it by.
    virtual bool TakesDrags() const { return true; }
    /// A press that may become its drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer moves, the one in which the drag begins too.
    virtual void OnDrag(const PointerEvent&) {}
    /// Not sent to a handler that has ceased to run meanwhile.
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace quillon
