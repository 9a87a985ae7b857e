#pragma once

#include <concepts>

#include "engine/inject/Container.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

/// Owns one window for one opening of its route.
class INavigationRoutePresenter {
public:
    virtual ~INavigationRoutePresenter() = default;

    /// Ends when the window is open.
    virtual Task<> Open(Route route, RouteParameters parameter, PopupLayer popupLayer, INavigation& navManager) = 0;

    /// Starts closing with no response, and reports the end through `INavigation::Closed`.
    virtual void Close() = 0;
};

/// Makes every opening of `route` resolve a new presenter in the container that `subContainer` leads to.
template <std::derived_from<INavigationRoutePresenter> TNavigationWorker, class Getter>
void BindRoute(Container& container, Route route, Getter subContainer) {
    container.Bind<INavigationRoutePresenter>()
        .ToResolved<TNavigationWorker>(std::move(subContainer))
        .WithId(route.ToString())
        .AsTransient();
}

}  // namespace quillon
