#pragma once

#include "game/GameCommon/src/Infrastructure/HandPointer/BaseHandPointerService.h"

namespace quillon {

/// Shows where to tap: the hand comes, holds, goes, and stays away for as long.
class StaticHandPointerService final : public BaseHandPointerService<StaticHandPointerConfig> {
public:
    StaticHandPointerService(StaticHandPrefab handPrefab, Node& objectToPoint, int sortOrder);

    /// From the target to the fingertip, in the world. Like the target, it is read at the start of each cycle.
    Vec2 Offset{};

    void ChangeObjectToPoint(Node& objectToPoint) { objectToPoint_ = objectToPoint; }
    void ChangeSortOder(int sortOrder);

private:
    Task<> AnimateAsync(CancellationToken token) override;
    Task<> HoldAsync(CancellationToken token);

    Handle<Node> objectToPoint_;
    std::chrono::milliseconds holdDurationInMilliseconds_;
};

}  // namespace quillon
