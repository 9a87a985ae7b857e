#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/CrashlyticsModule/src/Infrastructure/ICrashlyticsManager.h"
#include "game/Navigation/src/Infrastructure/Presenters/INavigationRoutePresenter.h"

namespace quillon {

/// The base of every route's presenter. Opening runs `AfterInit`. Closing runs `BeforeClose` and `OnClose`, tells
/// the navigation, and runs `AfterClose`; a closing hook that throws is logged, and the rest go on.
class NavigationRoutePresenter : public INavigationRoutePresenter, public TaskOwner {
public:
    void Inject(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<ICrashlyticsManager> crashlyticsManager);

    Task<> Open(Route route, RouteParameters parameter, PopupLayer popupLayer, INavigation& navManager) override;
    void Close() override { Close({}); }
    /// The response reaches whoever waits on the window. A window closes once: later calls do nothing.
    void Close(RouteValue response);

    /// Throws when the stored value is of another type.
    template <class T>
    T GetRouteParameter(std::string_view parameterId, T defaultValue = {}) const {
        const auto found = routeParameters_.find(parameterId);
        return found == routeParameters_.end() ? defaultValue : found->second.As<T>();
    }
    const RouteParameters& GetAllRouteParameters() const { return routeParameters_; }

    Route GetRoute() const { return route_; }
    PopupLayer GetPopupLayer() const { return popupLayer_; }
    std::string CurrentWindowName() const { return std::string(route_.Path); }
    std::string PreviousWindowName() const { return navigation_->GetPreviousWindow(); }

protected:
    virtual Task<> AfterInit() { return {}; }
    virtual Task<> BeforeClose() { return {}; }
    virtual Task<> OnClose() { return {}; }
    virtual Task<> AfterClose() { return {}; }

    /// Takes the window off the screen, if `OnClose` has not.
    virtual void RemoveWindow() {}

    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<ICrashlyticsManager> crashlyticsManager_;
    /// Set by `Open`. It outlives every presenter's work.
    INavigation* navigation_ = nullptr;

private:
    Task<> CloseAsync(RouteValue response);
    Task<> RunCloseHook(Task<> (NavigationRoutePresenter::*hook)());

    Route route_;
    RouteParameters routeParameters_;
    PopupLayer popupLayer_ = PopupLayer::Normal;
    bool isClosing_ = false;
};

}  // namespace quillon
