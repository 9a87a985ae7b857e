/*
 * Connects the popup's events to a retry and to closing, and turns off the player's own ways out.
 * A retry asks the connection checker, waits a moment, then closes the popup or gives the button
 * back.
 */
#include "game/ErrorsModule/src/Feature/ConnectionErrorPopupPresenter.h"

#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"

namespace quillon {
namespace {

/// So that even an instant answer reads as an attempt.
constexpr Seconds PauseAfterCheck = 1000ms;

}  // namespace

void ConnectionErrorPopupPresenter::AfterSpawn() {
    subscriptions_ += PopupView()->OnRetryPressed.Subscribe([this] { RetryConnection().Detach(); });
    subscriptions_ += PopupView()->OnClosePressed.Subscribe([this] { CloseWithResult(); });
    PopupView()->SetCloseButtonInteractability(false);
    analytics_->SendEvent(AnalyticEventNames::NetworkLostPopupShown);
}

Task<> ConnectionErrorPopupPresenter::AfterClose() {
    subscriptions_.Clear();
    // Ends the pause of a retry still under way, which would otherwise go on to use the view or
    // close again.
    closed_.Cancel();
    return {};
}

Task<> ConnectionErrorPopupPresenter::RetryConnection() {
    // Off until the answer is in, so a second press can't start another check beside this one.
    PopupView()->SetRetryButtonInteractability(false);
    reconnectionResult_ = co_await connectionChecker_->CheckInternetConnectionAsync({});
    co_await Delay(PauseAfterCheck, closed_.Token());
    if (reconnectionResult_) {
        CloseWithResult();
    } else {
        PopupView()->SetRetryButtonInteractability(true);
    }
}

}  // namespace quillon
