#pragma once

#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

/// Makes a route open at once and show nothing, for a test that is not about its screen.
inline void BindStandInRoute(Container& container, Route route) {
    container.Bind<INavigationRoutePresenter>().To<NavigationRoutePresenter>().WithId(route.ToString()).AsOverride();
}

/// The same, keeping in `kept` the parameters that the route was last opened with.
inline void BindStandInRoute(Container& container, Route route, RouteParameters* kept) {
    struct Keeper : NavigationRoutePresenter {
        explicit Keeper(RouteParameters* kept) : kept(kept) {}

        Task<> AfterInit() override {
            *kept = GetAllRouteParameters();
            return {};
        }

        RouteParameters* kept;
    };
    container.Bind<INavigationRoutePresenter>()
        .ToFactory([kept](Container& game) { return game.Instantiate<Keeper>(kept); })
        .WithId(route.ToString())
        .AsOverride();
}

}  // namespace quillon
