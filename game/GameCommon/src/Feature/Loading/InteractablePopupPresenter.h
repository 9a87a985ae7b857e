/*
 * Ties the life of the blocking popup to a task: when the task ends, the popup closes. Whoever
 * holds the completion source decides when that happens.
 */
#pragma once

#include "engine/tasks/CompletionSource.h"
#include "game/GameCommon/src/Feature/Loading/InteractablePopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Stays open until the `CompletionSource<>` among its parameters has ended.
class InteractablePopupPresenter final : public PopupPresenter<InteractablePopupView> {
public:
    static constexpr auto SourceKey = "CompletionSource";

    explicit InteractablePopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : PopupPresenter(std::move(popupsViewsSpawner)) {}

private:
    std::string PopupViewPrefabKey() const override { return InteractablePopupView::Key; }

    void AfterSpawn() override {
        const bool hasSource = GetAllRouteParameters().contains(SourceKey);
        // Without a source the task is an empty one, which counts as done, so the popup closes
        // instead of blocking forever.
        const Task<> blocking = hasSource ? GetRouteParameter<CompletionSource<>>(SourceKey).GetTask() : Task<>();
        release_ = blocking.WhenDone([this] { Close(); });
    }

    // Held as a member because the callback uses this object and must not outlive it.
    Subscription release_;
};

}  // namespace quillon
