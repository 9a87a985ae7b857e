#pragma once

#include "engine/core/Event.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"

namespace quillon {

class IPolyHolder;
class Node;

/// The pointer, as the board sees it.
class IInputDispatcher {
public:
    virtual ~IInputDispatcher() = default;

    /// While true, presses, drags and releases are ignored.
    ReactiveProperty<bool> IsPolyTakeBlocked;
    /// Offers the piece under a press; each piece answers for itself.
    Question<bool, Handle<IPolyHolder>> OnTryToDrag;
    Event<Handle<IPolyHolder>> OnDragEnded;
    /// The held piece, and how far the pointer has moved in this frame.
    Event<Handle<IPolyHolder>, Vec2> OnDrag;
    Event<> OnPolyTaken;
    /// In every frame in which the pointer is down.
    Event<> OnTapped;

    virtual void Initialize(Node& tableRect) = 0;
    /// Reads the pointer in every frame until the token is cancelled.
    virtual Task<> StartWorkingLoop(CancellationToken token) = 0;
    /// Whether that rectangle lies wholly within the tray.
    virtual bool IsInputUnderTable(const Node& polyRect) const = 0;
    /// Ends the level that `Initialize` began.
    virtual void Dispose() = 0;
};

}  // namespace quillon
