#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/Navigation/src/Infrastructure/Routes/PopupLayer.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"
#include "game/Navigation/src/Infrastructure/Routes/RouteValue.h"

namespace quillon {

class INavigationRoutePresenter;

/// How a route is opened.
struct NavigateOptions {
    RouteParameters parameters{};
    /// Unload unused assets once the window has closed.
    bool releaseMemory = true;
    PopupLayer popupLayer = PopupLayer::Normal;
    /// The window stays when a scene route opens.
    bool dontDestroyOnSceneLoad = false;
};

/// Opens every screen and popup. A route is open at most once; opening a scene closes the windows before it.
///
///     navigation_->Navigate(NavigationRoutes::SettingPopup, {.popupLayer = PopupLayer::Top}).Detach();
///     const bool yes = co_await navigation_->NavigateAndWaitForClose<bool>(NavigationRoutes::AskPopup);
class INavigation {
public:
    virtual ~INavigation() = default;

    Event<Route> OnOpenWindowHandler;
    Event<Route> OnCloseWindowHandler;

    /// Oldest first. A window counts from the start of its opening to the end of its closing.
    virtual std::vector<Route> OpenWindows() const = 0;
    /// The path of the window before the newest, or of the only one. Empty when none is open.
    virtual std::string GetPreviousWindow() const = 0;
    virtual std::optional<Route> GetCurrentWindow() const = 0;

    /// Ends when the window is open, or its opening was skipped or has failed. Never fails itself.
    virtual Task<> Navigate(Route route, NavigateOptions options = {}) = 0;

    /// Ends when the window has closed, with its response. There is none when the opening failed, or when the
    /// route was open already.
    virtual Task<RouteValue> NavigateAndWaitForClose(Route route, NavigateOptions options = {}) = 0;

    /// With no response, a default `T`.
    template <class T>
    Task<T> NavigateAndWaitForClose(Route route, NavigateOptions options = {}) {
        return [](Task<RouteValue> response) -> Task<T> {
            co_return (co_await response).template As<T>();
        }(NavigateAndWaitForClose(route, std::move(options)));
    }

    /// For a presenter whose closing is over.
    virtual void Closed(const INavigationRoutePresenter& presenter, RouteValue callbackResponse) = 0;

    /// False when the route is not open.
    virtual bool TryToClose(Route route) = 0;
};

}  // namespace quillon
