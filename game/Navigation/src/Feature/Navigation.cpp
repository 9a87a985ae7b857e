/*
 * Opens and closes the game's routes through presenters that the container resolves by route name.
 * Each opening is one shared `NavigateRequest`: it joins `spawnedPresenters_` once its worker is
 * found and `history_` once it has opened, and `Closed` takes it out of both and completes its
 * result. Opening is asynchronous and listeners may navigate in turn, so the code asks `IsOpen`
 * again after each point where the request may have been closed.
 */
#include "game/Navigation/src/Feature/Navigation.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

/// Lets the windows that a scene closes go before it opens.
constexpr Seconds SceneSettleDelay = 3ms;

}  // namespace

Navigation::Navigation(Container& container, std::shared_ptr<Resources> resources)
    : container_(container), resources_(std::move(resources)) {}

std::vector<Route> Navigation::OpenWindows() const {
    const auto routes = spawnedPresenters_ | std::views::transform(&NavigateRequest::route);
    return {routes.begin(), routes.end()};
}

std::string Navigation::GetPreviousWindow() const {
    if (spawnedPresenters_.empty()) return {};
    // The maximum keeps the index from going below zero: three windows give index 1, and a single
    // window gives index 0, itself.
    return std::string(spawnedPresenters_[std::max<std::size_t>(spawnedPresenters_.size(), 2) - 2]->route.Path);
}

std::optional<Route> Navigation::GetCurrentWindow() const {
    if (spawnedPresenters_.empty()) return std::nullopt;
    return spawnedPresenters_.back()->route;
}

Task<> Navigation::Navigate(Route route, NavigateOptions options) {
    return OpenAsync(std::make_shared<NavigateRequest>(route, std::move(options)));
}

Task<RouteValue> Navigation::NavigateAndWaitForClose(Route route, NavigateOptions options) {
    const auto request = std::make_shared<NavigateRequest>(route, std::move(options));
    // Detached because the caller waits for the closing, not for the end of the opening.
    OpenAsync(request).Detach();
    return request->OnCloseCallback.GetTask();
}

Task<> Navigation::OpenAsync(Request request) {
    const Route route = request->route;
    try {
        if (route.EntityType == NavigationEntityType::Scene) {
            CloseAll();
            co_await Delay(SceneSettleDelay);
        }
        if (!TryGetRouteWorker(request)) co_return;
        co_await request->worker->Open(route, request->options.parameters, request->options.popupLayer, *this);

        // The window may have been closed while it was opening.
        if (!IsOpen(request)) co_return;
        OnOpenWindowHandler.Raise(route);
        log::Info("#Navigation# {} opened!", route.ToString());
        // Asked again because a listener of the event above may have closed the window; `history_`
        // would then keep a request that is gone.
        if (IsOpen(request)) history_.push_back(request);
    } catch (...) {
        log::Exception();
        // A registered request is closed through its worker, which reports to `Closed`. Any other
        // has no such report to come, so its waiter gets an empty value here instead of waiting
        // forever.
        if (IsOpen(request)) {
            request->worker->Close();
        } else {
            request->OnCloseCallback.SetResult({});
        }
    }
}

bool Navigation::TryGetRouteWorker(const Request& request) {
    const std::string id = request->route.ToString();
    if (const auto open = FindOpen(request->route)) {
        log::Error("{} already was opened! New spawning skipped.", id);
        // The late caller is answered with an empty value when the window that is already open
        // closes. The subscription is stored in that window's request, so it lasts as long as the
        // request does.
        open->lateWaiters +=
            open->OnCloseCallback.GetTask().WhenDone([waiter = request->OnCloseCallback] { waiter.SetResult({}); });
        return false;
    }

    request->worker = container_.TryResolve<INavigationRoutePresenter>(id);
    if (!request->worker) {
        log::Error("Route worker not found for route {}", id);
        request->OnCloseCallback.SetResult({});
        return false;
    }
    // Registered before the worker starts to open, so a second request for the route is refused
    // even during a slow opening.
    spawnedPresenters_.push_back(request);
    return true;
}

void Navigation::Closed(const INavigationRoutePresenter& presenter, RouteValue callbackResponse) {
    // Matched by the address of the presenter; a repeated report finds nothing and is ignored.
    const auto found = std::ranges::find(spawnedPresenters_, &presenter, [](auto& open) { return open->worker.get(); });
    if (found == spawnedPresenters_.end()) return;

    // Forgotten before anyone hears of it: a listener or a waiter may open this route or a scene at once.
    const Request request = std::move(*found);
    spawnedPresenters_.erase(found);
    std::erase(history_, request);
    // The presenter may be in the middle of the listener that closed it.
    FrameLoop::Current().Defer([request] {});

    log::Guard([&] { OnCloseWindowHandler.Raise(request->route); });
    // Listeners of the closing hear of it before the waiter gets its response.
    request->OnCloseCallback.SetResult(std::move(callbackResponse));
    if (request->options.releaseMemory) ReleaseMemory();
    log::Info("#Navigation# {} closed!", request->route.ToString());
}

bool Navigation::TryToClose(Route route) {
    const auto open = FindOpen(route);
    // `open` shares ownership of the request, which `Closed` may erase from the list during this
    // call. The result tells that the route was open, not that it has finished closing.
    if (open) open->worker->Close();
    return open != nullptr;
}

void Navigation::Dispose() {
    history_.clear();
    spawnedPresenters_.clear();
}

// Closes the windows that finished opening, newest first. With history A, B, C and B marked
// `dontDestroyOnSceneLoad`, C closes, then A, and B remains. The requests are copied to a list of
// their own because `Closed` erases from `history_` during the loop.
void Navigation::CloseAll() {
    const auto goes = [](const Request& request) { return !request->options.dontDestroyOnSceneLoad; };
    std::vector<Request> closing;
    std::ranges::copy_if(history_ | std::views::reverse, std::back_inserter(closing), goes);
    std::erase_if(history_, goes);
    for (const Request& request : closing) {
        // Closing one window may already have closed another on the list.
        if (IsOpen(request)) request->worker->Close();
    }
}

// The callback holds its own share of the resources and not `this`, so it does not depend on the
// navigation still existing.
void Navigation::ReleaseMemory() {
    // The window's view holds its assets until this frame ends.
    FrameLoop::Current().Poll(FramePhase::Input, [resources = resources_] {
        resources->UnloadUnusedAssets();
        return false;
    });
}

Navigation::Request Navigation::FindOpen(Route route) const {
    // A route is open at most once, since `TryGetRouteWorker` refuses a second request, so the
    // first match is the only one.
    const auto found = std::ranges::find(spawnedPresenters_, route, &NavigateRequest::route);
    return found == spawnedPresenters_.end() ? nullptr : *found;
}

bool Navigation::IsOpen(const Request& request) const {
    // Compares the request and not just the route: if the route was closed and opened anew, the
    // old request no longer counts as open.
    return FindOpen(request->route) == request;
}

}  // namespace quillon
