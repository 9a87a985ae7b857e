/*
 * Stores what opening passes in, hands over to the derived presenter's AfterInit, and later runs
 * the closing steps in a fixed order. Closing is a detached task, so the caller of Close does not
 * wait for it. Inject has to come before Open, which uses the crash manager at once.
 */
#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"

#include <utility>

#include "engine/core/Log.h"

namespace quillon {

void NavigationRoutePresenter::Inject(std::shared_ptr<IAnalytics> analytics,
                                      std::shared_ptr<ICrashlyticsManager> crashlyticsManager) {
    analytics_ = std::move(analytics);
    crashlyticsManager_ = std::move(crashlyticsManager);
}

Task<> NavigationRoutePresenter::Open(Route route, RouteParameters parameter, PopupLayer popupLayer,
                                      INavigation& navManager) {
    route_ = route;
    routeParameters_ = std::move(parameter);
    navigation_ = &navManager;
    popupLayer_ = popupLayer;
    crashlyticsManager_->SetCustomKey(std::string(ToString(route.EntityType)), {std::string(route.Path)});
    // The hook can read the route and parameters because they are set above. Its task is returned
    // as it is, so a failure in it reaches whoever awaits Open.
    return AfterInit();
}

void NavigationRoutePresenter::Close(RouteValue response) {
    // A closing hook that ends an animation may resume whoever closes the window when it ends.
    if (std::exchange(isClosing_, true)) return;
    CloseAsync(std::move(response)).Detach();
}

Task<> NavigationRoutePresenter::CloseAsync(RouteValue response) {
    co_await RunCloseHook(&NavigationRoutePresenter::BeforeClose);
    co_await RunCloseHook(&NavigationRoutePresenter::OnClose);
    // Reached even when OnClose threw, so a failed animation does not leave the window on the
    // screen.
    RemoveWindow();
    // Comes before AfterClose, so the response does not wait for that hook's work.
    navigation_->Closed(*this, std::move(response));
    co_await AfterClose();
}

Task<> NavigationRoutePresenter::RunCloseHook(Task<> (NavigationRoutePresenter::*hook)()) {
    try {
        // The call and the await are both inside the try, which covers a hook that throws at once
        // and one whose task fails later.
        co_await (this->*hook)();
    } catch (...) {
        log::Exception();
    }
}

}  // namespace quillon
