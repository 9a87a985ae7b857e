#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "game/Navigation/src/Infrastructure/Presenters/INavigationRoutePresenter.h"

namespace quillon {

/// One opening of a route.
struct NavigateRequest {
    Route route;
    NavigateOptions options;
    /// Completed with the response when the window has closed.
    CompletionSource<RouteValue> OnCloseCallback{};
    std::shared_ptr<INavigationRoutePresenter> worker{};
    /// Wait on behalf of those who asked for the route while it was open.
    Subscriptions lateWaiters{};
};

class Navigation final : public INavigation, public IDisposable, public TaskOwner {
public:
    Navigation(Container& container, std::shared_ptr<Resources> resources);

    std::vector<Route> OpenWindows() const override;
    std::string GetPreviousWindow() const override;
    std::optional<Route> GetCurrentWindow() const override;

    Task<> Navigate(Route route, NavigateOptions options) override;
    Task<RouteValue> NavigateAndWaitForClose(Route route, NavigateOptions options) override;
    void Closed(const INavigationRoutePresenter& presenter, RouteValue callbackResponse) override;
    bool TryToClose(Route route) override;

    /// Lets go of the open windows without closing them: their presenters hold services that hold the navigation.
    void Dispose() override;

private:
    using Request = std::shared_ptr<NavigateRequest>;

    Task<> OpenAsync(Request request);
    bool TryGetRouteWorker(const Request& request);
    void CloseAll();
    void ReleaseMemory();
    Request FindOpen(Route route) const;
    bool IsOpen(const Request& request) const;

    Container& container_;
    std::shared_ptr<Resources> resources_;
    /// From the moment its worker is resolved until that reports closed, oldest first.
    std::vector<Request> spawnedPresenters_;
    /// Those that finished opening, the most recent last.
    std::vector<Request> history_;
};

}  // namespace quillon
