/*
 * Runs routines that outlast a change of scene, each with its own cancellation handle. The
 * component only reports that it is disabled or destroyed; the provider owns the shared source to
 * which the routines' tokens are linked.
 */
#pragma once

#include <memory>

#include "engine/inject/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ICoroutineProvider.h"

namespace quillon {

/// What the routines belong to: they stop when it does.
class CoroutineHostBehaviour final : public Component {
public:
    Event<> OnDisableEvent;
    Event<> OnDestroyEvent;

private:
    void Awake() override { GetNode().KeepAcrossScenes(); }
    void OnDisable() override { OnDisableEvent.Raise(); }
    void OnDestroy() override { OnDestroyEvent.Raise(); }
};

class CoroutineProvider final : public ICoroutineProvider, public IInitializable {
public:
    explicit CoroutineProvider(std::shared_ptr<Scene> scene) : scene_(std::move(scene)) {}

    void Initialize() override;

    // Set by Initialize and not reset, so it does not tell whether the host still lives.
    bool IsInitialized() const override { return isInitialized_; }
    std::optional<CancellationSource> StartCoroutine(const Routine& coroutine) override;
    // Cancelling is a request: the routine ends when it reacts to its token, and the others go on.
    void StopCoroutine(CancellationSource coroutine) override { coroutine.Cancel(); }
    void StopAllCoroutine() override { routines_.Restart(); }

private:
    std::shared_ptr<Scene> scene_;
    Handle<CoroutineHostBehaviour> host_;
    bool isInitialized_ = false;
    CancellationSource routines_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
