#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"
#include "game/Navigation/src/Infrastructure/Routes/RouteValue.h"

namespace quillon {

/// The curtain that hides a change of screen. No press gets through from a request until the curtain is gone.
/// A request while it is down is skipped.
class ILoadingPopupService {
public:
    /// Run as soon as the curtain is down. May be empty.
    using Action = std::function<void()>;

    virtual ~ILoadingPopupService() = default;

    /// At the start of every request.
    Event<> OnShow;
    /// When the curtain's window has closed.
    Event<> OnClose;

    /// Lifts the curtain after the action.
    virtual void StartDownload(Action loadingAction) = 0;
    /// Opens the route after the action, and lifts the curtain when that is open.
    virtual void StartDownloadScene(Route route, RouteParameters parameters, Action loadingAction = {}) = 0;
    /// The same, but the curtain stays until a window with the path of `waitRoute` has opened.
    virtual void StartDownloadScene(Route route, Route waitRoute, RouteParameters parameters,
                                    Action loadingAction = {}) = 0;
};

}  // namespace quillon
