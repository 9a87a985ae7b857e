#pragma once

#include "game/GameCommon/src/Infrastructure/HandPointer/BaseHandPointerService.h"

namespace quillon {

/// Shows a drag: the hand carries a pale copy of a piece to its place, where the copy sinks in.
class MovableHandPointerService final : public BaseHandPointerService<MovableHandAnimationConfig> {
public:
    MovableHandPointerService(MovableHandPrefab handPrefab, Handle<IRaycastableCanvasHolder> selectedObject,
                              Node& destination, int sortOrder);
    ~MovableHandPointerService() override { DestroyCopy(); }

    // Both destroy the copy too.
    void StopAnimation() override;
    void Dispose() override;

private:
    Task<> AnimateAsync(CancellationToken token) override;
    bool HasWay() const { return selectedObject_ && destination_; }
    void PrepareCopy();
    /// Each is empty when the hand or the copy is gone.
    Tween Travel() const;
    Tween Insert() const;
    Task<> PlayAsync(Tween sequence, CancellationToken token);
    void DestroyCopy();

    Handle<IRaycastableCanvasHolder> selectedObject_;
    Handle<Node> destination_;
    Handle<IRaycastableCanvasHolder> movedObject_;
};

}  // namespace quillon
