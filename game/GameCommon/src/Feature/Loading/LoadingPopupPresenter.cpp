/*
 * Hides a change of screen behind a curtain. Input is blocked first, then the curtain drops, the
 * caller's action runs and an optional loading route is opened. The curtain lifts after that or,
 * if a wait route is given, once a window with its path opens; LiftAsync also releases the blocker
 * and closes the popup.
 */
#include "game/GameCommon/src/Feature/Loading/LoadingPopupPresenter.h"

#include "engine/tasks/Waits.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Helpers/src/Infrastructure/TaskHelpers.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {
namespace {

/// Lets the new screen settle before it is seen.
constexpr Seconds LiftDelay = 100ms;

}  // namespace

LoadingPopupPresenter::LoadingPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                             std::shared_ptr<IInteractableUI> interactableUI,
                                             std::shared_ptr<IAudioManager> audioManager)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      interactableUI_(std::move(interactableUI)),
      audioManager_(std::move(audioManager)) {}

Task<> LoadingPopupPresenter::BeforeSpawn() {
    // Set before the wait, so that a close in the meantime still releases the blocker. Passing
    // true below opens the blocking popup.
    holdsBlocker_ = true;
    co_await interactableUI_->SetInteractable(true);
    audioManager_->PlaySound(AudioParams::Transition);
}

void LoadingPopupPresenter::AfterSpawn() {
    analytics_->SendEvent(AnalyticEventNames::LoadingScreenShown);
    if (const auto waitRoute = WaitRoute()) {
        // Subscribed before the action and the navigation run, since either may open the awaited
        // window. The path is copied because waitRoute ends with this block.
        waiting_ = navigation_->OnOpenWindowHandler.Subscribe([this, path = waitRoute->Path](Route opened) {
            if (opened.Path == path) LiftAsync().Detach();
        });
    }
    RunUnderCurtainAsync().Detach();
}

Task<> LoadingPopupPresenter::BeforeClose() {
    // A curtain that failed to open, or is closed from outside, has never lifted.
    waiting_.Reset();
    return ReleaseBlocker();
}

Task<> LoadingPopupPresenter::RunUnderCurtainAsync() {
    co_await PopupView()->DropAsync();
    // An action that fails must not leave the player behind the curtain.
    TaskHelpers::SafeInvoke(GetRouteParameter<ILoadingPopupService::Action>(NavigationParams::Action));
    if (const auto loadingRoute = FindRoute(NavigationParams::LoadingRoute)) {
        co_await navigation_->Navigate(
            *loadingRoute, {.parameters = GetRouteParameter<RouteParameters>(NavigationParams::Parameters)});
    }
    // With a wait route, the subscription made in AfterSpawn does the lifting.
    if (!WaitRoute()) co_await LiftAsync();
}

Task<> LoadingPopupPresenter::LiftAsync() {
    // Ends the listening, so opening the same route again does not start a second lift.
    waiting_.Reset();
    co_await ReleaseBlocker();
    co_await Delay(LiftDelay);
    // The popup may have been closed during the waits above.
    if (!PopupView()) co_return;
    co_await PopupView()->LiftAsync();
    Close();
}

Task<> LoadingPopupPresenter::ReleaseBlocker() {
    // exchange clears the flag, so the blocker is released once: after LiftAsync has done it,
    // BeforeClose gets an empty task.
    return std::exchange(holdsBlocker_, false) ? interactableUI_->SetInteractable(false) : Task<>();
}

std::optional<Route> LoadingPopupPresenter::FindRoute(std::string_view key) const {
    if (!GetAllRouteParameters().contains(key)) return std::nullopt;
    return GetRouteParameter<Route>(key);
}

std::optional<Route> LoadingPopupPresenter::WaitRoute() const {
    return FindRoute(NavigationParams::WaitRoute);
}

}  // namespace quillon
