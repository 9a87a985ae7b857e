/*
 * Polls the pointer in each frame's input phase, and either starts a press or moves and ends the
 * current one; the wheel is handled apart from that. A press decides which components hear of it
 * and which may get a drag, and later frames reuse those two lists instead of searching again.
 * Handlers that no longer run are removed before each frame's events. Once the pointer is far
 * enough from where it was pressed, the drag begins and takes the press away from any other node.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/Raycast.h"

namespace quillon {
namespace {

using Handlers = std::vector<Handle<Component>>;

/// None when the node there is not for the pointer while someone holds the input.
Handle<Node> TopmostAt(Scene& scene, Vec2 point) {
    const auto hits = Raycast(scene, point);
    if (hits.empty() || !scene.GetInput().Reaches(hits.front().node.Get())) return nullptr;
    return hits.front().node;
}

template <class Handler>
bool Handles(const Component& component) {
    const auto* handler = component.IsRunning() ? dynamic_cast<const Handler*>(&component) : nullptr;
    // Asked during the climb, so a handler that declines leaves the drag to an ancestor.
    if constexpr (std::is_same_v<Handler, IDragHandler>) return handler && handler->TakesDrags();
    return handler;
}

/// Those of the nearest node that has any, from `node` upward.
template <class Handler>
Handlers NearestHandlers(Handle<Node> node) {
    Handlers handlers;
    for (; node && handlers.empty(); node = node->Parent()) {
        for (Component& component : node->Components()) {
            if (Handles<Handler>(component)) handlers.emplace_back(component);
        }
    }
    return handlers;
}

Handle<Node> NodeOf(const Handlers& handlers) {
    // The handlers in a list share one node, so the first stands for all. An empty list or a dead
    // first handler gives null.
    return !handlers.empty() && handlers.front() ? Handle(handlers.front()->GetNode()) : nullptr;
}

/// A handler that throws must not leave the press half-routed.
template <class Handler, class Parameter, class Argument>
void Send(const Handlers& handlers, void (Handler::*method)(Parameter), const Argument& argument) {
    for (const auto& component : handlers) {
        // Checked again for each one, since a handler called earlier in this loop may have
        // destroyed or disabled it.
        if (!component || !component->IsRunning()) continue;
        log::Guard([&] { std::invoke(method, *component.template As<Handler>(), argument); });
    }
}

/// Whoever dies or is hidden in the middle of a press is out of it for good.
void DropAbsent(Handlers& handlers) {
    std::erase_if(handlers, [](const Handle<Component>& handler) { return !handler || !handler->IsRunning(); });
}

}  // namespace

PointerRouter::PointerRouter(FrameLoop& loop, Scene& scene)
    : scene_(scene), routing_(loop.EveryFrame(FramePhase::Input, [this] { Route(); })) {}

bool PointerRouter::WouldPress(const Button& button) {
    if (!button.TakesInput()) return false;
    const auto hit = TopmostAt(button.GetScene(), button.GetNode().WorldRect().Center());
    // Uses the same search as a real press, so a node on top of the centre, or a nearer press
    // handler on a child, makes this false.
    return NodeOf(NearestHandlers<IPressHandler>(hit)).Get() == &button.GetNode();
}

void PointerRouter::Route() {
    const Input& input = scene_.GetInput();
    const ButtonState pointer = input.RawPointer();
    DropAbsent(pressed_);
    DropAbsent(dragged_);

    if (pointer.down) {
        Press();
    } else if (pointer.held || pointer.up) {
        // Moving comes first, so the release carries the final position and can end a drag that
        // began in this very frame.
        Move();
        if (pointer.up) Release();
    }
    if (input.RawWheel() != 0) {
        const auto handlers = NearestHandlers<IWheelHandler>(TopmostAt(scene_, input.PointerPosition()));
        Send(handlers, &IWheelHandler::OnWheel, input.RawWheel());
    }
}

void PointerRouter::Press() {
    const Vec2 position = scene_.GetInput().PointerPosition();
    const auto hit = TopmostAt(scene_, position);
    event_ = {.position = position, .pressPosition = position};
    pressed_ = NearestHandlers<IPressHandler>(hit);
    // Both climbs start from the same hit but may stop at different nodes, as with a pressable
    // child in a draggable parent.
    dragged_ = NearestHandlers<IDragHandler>(hit);
    dragging_ = false;
    Send(pressed_, &IPressHandler::OnPointerDown, event_);
    Send(dragged_, &IDragHandler::OnDragPossible, event_);
}

void PointerRouter::Move() {
    const Input& input = scene_.GetInput();
    // The exchange stores the new position and yields the old one: from x 100 to x 130 the delta
    // is 30.
    const Vec2 delta = input.PointerPosition() - std::exchange(event_.position, input.PointerPosition());
    const bool moved = delta != Vec2();
    if (moved || !input.RawPointer().up) event_.delta = delta;
    if (!moved || dragged_.empty()) return;

    if (!dragging_) {
        // Measured straight from the press point, not along the path. A move from (0, 0) to (12,
        // 16) is exactly 20 and begins the drag.
        if (glm::distance(event_.position, event_.pressPosition) < DragThreshold) return;
        dragging_ = true;
        // When one node handles both, it keeps the press, and a release over it still brings a
        // click after the drag.
        if (NodeOf(pressed_) != NodeOf(dragged_))
            Send(std::exchange(pressed_, {}), &IPressHandler::OnPointerUp, event_);
        Send(dragged_, &IDragHandler::OnBeginDrag, event_);
    }
    Send(dragged_, &IDragHandler::OnDrag, event_);
}

void PointerRouter::Release() {
    // Both lists are emptied before any handler is called, so the router holds no press while they
    // run.
    const Handlers pressed = std::exchange(pressed_, {});
    const Handlers dragged = std::exchange(dragged_, {});
    // Found before `OnPointerUp` is sent, since a handler may hide or move the node. If nothing
    // was pressed, both sides can be null, and the click goes to nobody.
    const bool stillOver =
        NodeOf(NearestHandlers<IPressHandler>(TopmostAt(scene_, event_.position))) == NodeOf(pressed);
    Send(pressed, &IPressHandler::OnPointerUp, event_);
    if (stillOver) Send(pressed, &IPressHandler::OnPointerClick, event_);
    if (std::exchange(dragging_, false)) Send(dragged, &IDragHandler::OnEndDrag, event_);
}

}  // namespace quillon
