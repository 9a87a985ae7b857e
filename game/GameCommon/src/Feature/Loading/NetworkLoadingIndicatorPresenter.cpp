/*
 * Keeps one spinner on screen while any wait is pending. `WatchAsync` counts the waits and
 * `SpawnAsync` brings the view; either may finish last, so both end in `HideIfIdle`.
 */
#include "game/GameCommon/src/Feature/Loading/NetworkLoadingIndicatorPresenter.h"

#include "engine/core/Log.h"

namespace quillon {

void NetworkLoadingIndicatorPresenter::ShowDuring(Task<> wait, PopupLayer popupLayer) {
    // Counted before the spawn begins, or a spawn that finished at once would find no waits and
    // remove its spinner.
    WatchAsync(std::move(wait)).Detach();
    if (!popupView_ && !isProcess_) SpawnAsync(popupLayer).Detach();
}

Task<> NetworkLoadingIndicatorPresenter::SpawnAsync(PopupLayer popupLayer) {
    using View = NetworkLoadingIndicatorView;
    isProcess_ = true;
    try {
        popupView_ = co_await popupsViewsSpawner_->InstantiatePopupAtTop<View>(View::Key, popupLayer);
    } catch (...) {
        log::Exception();
    }
    // Cleared after a failure too, so that a later call can try again.
    isProcess_ = false;
    HideIfIdle();
}

Task<> NetworkLoadingIndicatorPresenter::WatchAsync(Task<> wait) {
    ++pendingWaits_;
    try {
        co_await wait;
    } catch (...) {
        log::Exception();
    }
    --pendingWaits_;
    HideIfIdle();
}

void NetworkLoadingIndicatorPresenter::HideIfIdle() {
    // The exchange empties the handle, so the next wait spawns a new view.
    if (pendingWaits_ == 0 && popupView_) std::exchange(popupView_, nullptr)->GetNode().Destroy();
}

}  // namespace quillon
