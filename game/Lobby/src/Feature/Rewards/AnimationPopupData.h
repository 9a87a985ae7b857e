#pragma once

#include <memory>

#include "engine/core/geometry/Geometry.h"
#include "engine/scene/Handle.h"
#include "game/GameCommon/src/Infrastructure/Extensions/EventCaller.h"

namespace quillon {

class Node;

/// Where a popup's reward flies to, and whom to tell when it has arrived.
struct AnimationPopupData {
    AnimationPopupData() = default;
    AnimationPopupData(Vec2 targetPosition, std::shared_ptr<EventCaller> callback)
        : TargetPosition(targetPosition), Callback(std::move(callback)) {}
    AnimationPopupData(Handle<Node> targetGo, std::shared_ptr<EventCaller> callback)
        : TagetGO(std::move(targetGo)), Callback(std::move(callback)) {}

    /// A point of the screen.
    Vec2 TargetPosition{};
    Handle<Node> TagetGO;
    /// May be null.
    std::shared_ptr<EventCaller> Callback;
};

}  // namespace quillon
