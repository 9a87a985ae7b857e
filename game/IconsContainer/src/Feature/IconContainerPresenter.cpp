/*
 * Keeps a list of the open routes and shows or hides the icon canvas whenever one opens or closes.
 * Each switch from hidden to shown asks the daily model to start, and only if it agrees is the
 * icon set up. From then on the model's events drive the icon's text and animation directly, until
 * AfterClose drops the subscriptions.
 */
#include "game/IconsContainer/src/Feature/IconContainerPresenter.h"

#include <algorithm>
#include <array>

#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {
namespace {

// One of these being open is enough to hide the icons, even while the lobby is open too.
constexpr std::array HiddenPlaces{NavigationRoutes::LobbyPuzzleImprovePopup, NavigationRoutes::GameplayScene,
                                  NavigationRoutes::TutorialGameplay, NavigationRoutes::ConnectionErrorPopup,
                                  NavigationRoutes::LevelLoadingPopup};
// The comparison is strict: step 9 still hides the icons, and step 10 is the first to show them.
constexpr int LastLobbyTutorialStep = 9;

}  // namespace

IconContainerPresenter::IconContainerPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                               std::shared_ptr<IDailyModel> dailyModel,
                                               std::shared_ptr<IUserProfile> userProfile)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      dailyModel_(std::move(dailyModel)),
      userProfile_(std::move(userProfile)) {}

void IconContainerPresenter::AfterSpawn() {
    IconButton& icon = PopupView()->DailyButton();
    // These handlers hold a plain reference to the icon, so they must not outlive the view;
    // AfterClose clears them.
    subscriptions_ += dailyModel_->OnTick.Subscribe([&icon](Seconds left) { icon.UpdateTimerText(left); });
    subscriptions_ += dailyModel_->OnTimeoutEvent.Subscribe([&icon] { icon.PlayAnimation(IconState::TimerToCollect); });
    subscriptions_ += dailyModel_->OnTimerRestarted.Subscribe([&icon] { icon.PlayAnimation(IconState::Timer); });
    subscriptions_ += dailyModel_->OnWeekCompleted.Subscribe([&icon] { icon.SwitchVisibility(false); });
    subscriptions_ += navigation_->OnOpenWindowHandler.Subscribe(this, &IconContainerPresenter::RouteOpened);
    subscriptions_ += navigation_->OnCloseWindowHandler.Subscribe(this, &IconContainerPresenter::RouteClosed);
    ShowIcons(false);
    dailyModel_->Initialize(icon.GetButton());
}

Task<> IconContainerPresenter::AfterClose() {
    // The cast gives null for a model that is not disposable, and the step is then skipped.
    if (const auto disposable = std::dynamic_pointer_cast<IDisposable>(dailyModel_)) disposable->Dispose();
    subscriptions_.Clear();
    return {};
}

void IconContainerPresenter::RouteOpened(Route route) {
    if (std::ranges::find(openedRoutes_, route) == openedRoutes_.end()) openedRoutes_.push_back(route);
    ShowIcons(CanShowIcons());
}

void IconContainerPresenter::RouteClosed(Route route) {
    std::erase(openedRoutes_, route);
    ShowIcons(CanShowIcons());
}

bool IconContainerPresenter::CanShowIcons() const {
    const bool hidden = std::ranges::any_of(
        openedRoutes_, [](Route route) { return std::ranges::find(HiddenPlaces, route) != HiddenPlaces.end(); });
    // The tutorial step is read anew at each route change, so passing it takes effect with the
    // next route that opens or closes.
    return !hidden && std::ranges::find(openedRoutes_, NavigationRoutes::LobbyScene) != openedRoutes_.end() &&
           userProfile_->GetGenericData().lastLobbyTutorialPassedStep > LastLobbyTutorialStep;
}

void IconContainerPresenter::ShowIcons(bool shown) {
    // Leaving early when nothing changes keeps a further route change over a visible lobby from
    // trying to start the daily feature again.
    if (!PopupView() || PopupView()->IsIconsShown() == shown) return;
    PopupView()->ShowHideIcons(shown);
    if (shown) TryStartDailyFeature();
}

void IconContainerPresenter::TryStartDailyFeature() {
    // On a refusal the icon keeps its present state, text and visibility.
    if (dailyModel_->TryStartDailyFeature()) PopupView()->SetupDailyIcon(dailyModel_->CurrentLeftTime());
}

}  // namespace quillon
