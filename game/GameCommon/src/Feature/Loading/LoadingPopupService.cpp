/*
 * Opens the loading popup above the other popups and tells listeners when it appears and when it
 * has gone. The start methods differ only in the route parameters they pack; all of them end in
 * `Show`, which raises `OnShow`, changes the canvas scaling and subscribes to window closings
 * before it navigates. `OnWindowClosed` then puts the scaling back and raises `OnClose`.
 */
#include "game/GameCommon/src/Feature/Loading/LoadingPopupService.h"

#include "engine/scene/Node.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {
namespace {

// A plain download passes the action alone; a scene change adds the route and that route's own
// parameters, nested under one key.
RouteParameters SceneChange(Route route, RouteParameters parameters, ILoadingPopupService::Action action) {
    return {{NavigationParams::Action, std::move(action)},
            {NavigationParams::LoadingRoute, route},
            {NavigationParams::Parameters, std::move(parameters)}};
}

}  // namespace

LoadingPopupService::LoadingPopupService(std::shared_ptr<INavigation> navigation,
                                         std::shared_ptr<IAppLifecycleEventsProvider> behaviourEvents,
                                         std::shared_ptr<Scene> scene)
    : navigation_(std::move(navigation)), behaviourEvents_(std::move(behaviourEvents)), scene_(std::move(scene)) {}

// `OnWindowClosed` is reached only through `closing_`, so dropping that subscription also leaves
// the scaling as it is.
void LoadingPopupService::Initialize() {
    // Nobody is told of a curtain that closes during the quit.
    quitting_ = behaviourEvents_->OnApplicationQuit.Subscribe([this] { closing_.Reset(); });
}

void LoadingPopupService::StartDownload(Action loadingAction) {
    Show({{NavigationParams::Action, std::move(loadingAction)}});
}

void LoadingPopupService::StartDownloadScene(Route route, RouteParameters parameters, Action loadingAction) {
    Show(SceneChange(route, std::move(parameters), std::move(loadingAction)));
}

void LoadingPopupService::StartDownloadScene(Route route, Route waitRoute, RouteParameters parameters,
                                             Action loadingAction) {
    auto change = SceneChange(route, std::move(parameters), std::move(loadingAction));
    // `SceneChange` never sets this key, so the emplace has nothing to collide with.
    change.emplace(NavigationParams::WaitRoute, waitRoute);
    Show(std::move(change));
}

void LoadingPopupService::Show(RouteParameters parameters) {
    OnShow.Raise();
    SetMatchMode(ScreenMatchMode::MatchWidthOrHeight);
    // Subscribed before navigating, so that even a popup that closes at once is noticed. The
    // assignment replaces the subscription of an earlier call.
    closing_ = navigation_->OnCloseWindowHandler.Subscribe(this, &LoadingPopupService::OnWindowClosed);
    NavigateOptions options{
        .parameters = std::move(parameters), .popupLayer = PopupLayer::Top, .dontDestroyOnSceneLoad = true};
    // Nobody waits for the navigation here: the start methods return at once, and callers learn of
    // the end through `OnClose`.
    navigation_->Navigate(NavigationRoutes::LevelLoadingPopup, std::move(options)).Detach();
}

void LoadingPopupService::OnWindowClosed(Route route) {
    // The handler hears of other windows too, and those must not end the loading state.
    if (route != NavigationRoutes::LevelLoadingPopup) return;
    SetMatchMode(ScreenMatchMode::Expand);
    // Reset before the event is raised: a listener may start another loading from `OnClose`, and a
    // later reset would drop the subscription that the new `Show` has just made.
    closing_.Reset();
    OnClose.Raise();
}

void LoadingPopupService::SetMatchMode(ScreenMatchMode mode) {
    if (!canvasScaler_) {
        // Looked up on first use and then kept. If the layer is not found, the mode is left alone
        // and the next call looks again.
        if (const auto layer = scene_->Root().Find("[Top] Popups layer")) canvasScaler_ = layer->Get<CanvasScaler>();
    }
    if (canvasScaler_) canvasScaler_->SetMatchMode(mode);
}

}  // namespace quillon
