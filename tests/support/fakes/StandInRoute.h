#pragma once

#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"

namespace quillon {

/// Makes a route open at once and show nothing, for a test that is not about its screen.
inline void BindStandInRoute(Container& container, Route route) {
    container.Bind<INavigationRoutePresenter>().To<NavigationRoutePresenter>().WithId(route.ToString()).AsOverride();
}

}  // namespace quillon
