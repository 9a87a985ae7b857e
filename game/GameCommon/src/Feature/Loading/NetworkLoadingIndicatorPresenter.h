/*
 * Shows a shared network spinner for as long as the tasks given to it run. Overlapping calls add
 * to one count instead of opening more popups.
 */
#pragma once

#include <memory>

#include "engine/tasks/TaskOwner.h"
#include "game/GameCommon/src/Feature/Loading/NetworkLoadingIndicatorView.h"
#include "game/GameCommon/src/Infrastructure/Loading/INetworkLoadingIndicator.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupsViewsSpawner.h"

namespace quillon {

class NetworkLoadingIndicatorPresenter final : public INetworkLoadingIndicator, public TaskOwner {
public:
    explicit NetworkLoadingIndicatorPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : popupsViewsSpawner_(std::move(popupsViewsSpawner)) {}

private:
    // The layer matters only to the call that starts a spawn; others share the spinner where it
    // is.
    void ShowDuring(Task<> wait, PopupLayer popupLayer) override;
    Task<> SpawnAsync(PopupLayer popupLayer);
    Task<> WatchAsync(Task<> wait);
    void HideIfIdle();

    std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner_;
    // Waits that have begun and not yet ended, whether or not the spinner is up.
    int pendingWaits_ = 0;
    Handle<NetworkLoadingIndicatorView> popupView_;
    /// A spinner is being spawned.
    bool isProcess_ = false;
};

}  // namespace quillon
