#pragma once

#include "engine/motion/Tween.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/HandPointerViews.h"

namespace quillon {

/// Repeats a hand's gesture until it is stopped, or the hand or what it points at is gone. Its owner holds it by
/// value or in a `unique_ptr`; the hand goes with it.
template <class T>
class BaseHandPointerService : public TaskOwner {
public:
    virtual ~BaseHandPointerService() {
        EndTasks();
        BaseHandPointerService::Dispose();
    }

    /// Takes the place of a loop that is running, and ends quietly with its own. A cancelled token leaves the hand
    /// as it is.
    Task<> StartHandAnimationAsync(Node& parent, const CancellationToken& token = {}) {
        EndLoop();
        SpawnHand(parent);
        return LoopAsync(animationTokenSource_.Restart(token));
    }

    /// Hides the hand, and keeps it for a later start.
    virtual void StopAnimation() {
        EndLoop();
        if (currentHand_) currentHand_->SetHide(true);
    }

    virtual void Dispose() {
        EndLoop();
        if (const auto hand = std::exchange(currentHand_, nullptr)) hand->RootObject().Destroy();
    }

protected:
    BaseHandPointerService(HandPrefab<T> handPrefab, int sortOrder)
        : config_(std::move(handPrefab.config)), sortOrder_(sortOrder), handPrefab_(std::move(handPrefab.view)) {}

    /// One cycle.
    virtual Task<> AnimateAsync(CancellationToken token) = 0;

    void ShowHandAt(Vec2 position) {
        currentHand_->RootObject().SetActive(true);
        currentHand_->Transform().SetWorldPosition(position);
        currentHand_->SetHide(false);
    }

    Task<> WaitStartDelay(const CancellationToken& token) const {
        return Delay(std::chrono::milliseconds(config_.handStartDelayTimeInMilliseconds), token);
    }

    T config_;
    Handle<IHandPointerView<T>> currentHand_;
    Tween sequence_;
    int sortOrder_;

private:
    void SpawnHand(Node& parent) {
        if (currentHand_) {
            currentHand_->RootObject().SetParent(parent);
            return;
        }
        currentHand_ = handPrefab_.Instantiate(parent);
        currentHand_->Transform().SetWorldPosition({});
        currentHand_->RootObject().SetActive(false);
        currentHand_->GetCanvas().SetOverrideSorting(true);
        currentHand_->GetCanvas().SetSortingOrder(sortOrder_);
    }

    Task<> LoopAsync(CancellationToken token) {
        bool cancelled = co_await WasCancelled(NextFrame(token));
        while (!cancelled && !token.IsCancelled() && currentHand_) {
            cancelled = co_await WasCancelled(AnimateAsync(token));
        }
    }

    void EndLoop() {
        // In this order, as the kill resumes the cycle at once.
        animationTokenSource_.Cancel();
        std::exchange(sequence_, {}).Kill();
    }

    Template<IHandPointerView<T>> handPrefab_;
    CancellationSource animationTokenSource_;
};

}  // namespace quillon
