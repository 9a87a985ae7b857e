/*
 * Connects the library view with the models and presenters behind it. `Init` brings up the bottom
 * panel, the carousel, the puzzle selection and the journey bar in that order, and then reports
 * the library as shown. After that events drive it: catalogue updates refresh the carousel, an
 * improved puzzle locks and unlocks the bottom buttons, and certain windows hide the library while
 * they are open. The lifetime token belongs to one opening and is cancelled by `Dispose`.
 */
#include "game/Lobby/src/Feature/Library/LobbyLibraryPresenter.h"

#include <algorithm>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelPresenter.h"
#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarPresenter.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryView.h"
#include "game/Lobby/src/Feature/PopupSteps/PuzzleCompletedAnimationCaller.h"
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

/// The library hides while one of these is open.
constexpr std::array ImportantWindows{NavigationRoutes::LobbyPuzzleImprovePopup};

}  // namespace

// The bar's presenter is given the member `lobbyLevelsModel_`, since the parameter of that name
// has already been moved from. This relies on the member being declared before
// `lobbyProgressBarPresenter_`; the profile, the level collection, the progress model and the
// audio manager are only passed on.
LobbyLibraryPresenter::LobbyLibraryPresenter(
    std::shared_ptr<LobbyBottomPanelPresenter> bottomPanelPresenter, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
    std::shared_ptr<INavigation> navigation, std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IL12> l12,
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
    std::shared_ptr<SelectedPuzzleController> selectedPuzzleController, std::shared_ptr<IUserProfile> userProfile,
    std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel, std::shared_ptr<IAudioManager> audioManager)
    : bottomPanelPresenter_(std::move(bottomPanelPresenter)),
      lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      navigation_(std::move(navigation)),
      analytics_(std::move(analytics)),
      l12_(std::move(l12)),
      globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)),
      selectedPuzzleController_(std::move(selectedPuzzleController)),
      lobbyProgressBarPresenter_(std::make_shared<LobbyProgressBarPresenter>(
          std::move(userProfile), std::move(journeyLevelCollection), lobbyLevelsModel_, std::move(lobbyProgressModel),
          std::move(audioManager))) {}

Task<> LobbyLibraryPresenter::Init(Handle<LobbyLibraryView> lobbyLibraryView) {
    const CancellationToken lifetime = lobbyViewLifetimeCancellationSource_.Restart();
    // Stored first, because `InitializeCarousel` and `WaitForProgressBarUpdate` reach the view
    // through this member.
    lobbyLibraryView_ = lobbyLibraryView;
    SelectedPuzzleController& controller = *selectedPuzzleController_;
    // These go into the same collection as those of `SubscribeEvents`, so `UnsubscribeEvents`
    // drops them all together.
    subscriptions_ += controller.PuzzleImproveStarted.Subscribe(this, &LobbyLibraryPresenter::PuzzleImproveStarted);
    subscriptions_ += controller.OpenPuzzleCompleted.Subscribe(this, &LobbyLibraryPresenter::OpenPuzzleCompleted);

    bottomPanelPresenter_->Init(lobbyLibraryView->BottomPanelView(), false);
    InitializeCarousel();
    co_await controller.Initialize(lobbyLibraryView->ControlButtonsView(), lobbyLibraryView->GetCarouselContainer());
    const auto card = controller.SelectedPuzzle();
    // Read only after the controller has been initialized, which is awaited above.
    LastOpenedPuzzleId = card ? card->PuzzleData()->PuzzleLevel->id : "";

    co_await WaitForProgressBarUpdate(true);
    // The lobby may have closed while the bar was settling. Then neither the pointer nor the
    // analytics event is wanted any more.
    if (lifetime.IsCancelled()) co_return;
    if (!globalLobbyTutorialModel_->IsLobbyTutorialPassed()) lobbyLibraryView->ShowPointer();
    analytics_->SendEvent(AnalyticEventNames::LibraryPopupShown);
}

void LobbyLibraryPresenter::SubscribeEvents() {
    subscriptions_ +=
        lobbyLevelsModel_->OnAllPuzzleGroupsUpdated.Subscribe(this, &LobbyLibraryPresenter::UpdateLibraryView);
    // Opening and closing feed one counter, so the two subscriptions have to be made and dropped
    // together.
    subscriptions_ +=
        navigation_->OnOpenWindowHandler.Subscribe([this](Route route) { CountImportantWindow(route, 1); });
    subscriptions_ +=
        navigation_->OnCloseWindowHandler.Subscribe([this](Route route) { CountImportantWindow(route, -1); });
}

// Not a coroutine: the selection is disposed of and the token cancelled as soon as this is called.
// The task returned is the journey bar's, and the caller awaits it to know that the bar has
// finished.
Task<> LobbyLibraryPresenter::Dispose() {
    selectedPuzzleController_->Dispose();
    lobbyViewLifetimeCancellationSource_.Cancel();
    return lobbyProgressBarPresenter_->Dispose();
}

// Turns the bar's callback into a task. The lambda holds its own copy of the source, which shares
// its state with the local one, so the callback may come long after this function has returned.
Task<> LobbyLibraryPresenter::WaitForProgressBarUpdate(bool onlyInitialize) const {
    const CompletionSource<> atRest;
    lobbyProgressBarPresenter_->Initialize(lobbyLibraryView_->ProgressBarView(), onlyInitialize,
                                           [atRest] { atRest.SetResult(); });
    return atRest.GetTask();
}

void LobbyLibraryPresenter::InitializeCarousel(bool isUpdateScrollItems) const {
    // The last argument is true only while no tutorial step is current.
    lobbyLibraryView_->Init(lobbyLevelsModel_, isUpdateScrollItems,
                            globalLobbyTutorialModel_->CurrentStep() == LobbyTutorialStep::None);
}

std::array<std::string, 4> LobbyLibraryPresenter::SetLocalization() const {
    using namespace LocalizationKeys;
    const IL12& texts = *l12_;
    // The order is part of the contract, as the texts are told apart by their position alone.
    return {texts[Appname], texts[AllPuzzlesComplete], texts[LobbyLibrary], texts[MyGallery]};
}

void LobbyLibraryPresenter::PuzzleImproveStarted() const {
    // The buttons stay locked until `OpenPuzzleCompleted` unlocks them.
    bottomPanelPresenter_->SetButtonClickable(false);
}

void LobbyLibraryPresenter::OpenPuzzleCompleted(const std::string& puzzleId) const {
    bottomPanelPresenter_->SetButtonClickable(true);
    // An event handler cannot wait, so the animation runs detached. It is given the token of this
    // opening, through which `Dispose` can cancel it.
    ShowPuzzleCompletedAsync(std::make_shared<PuzzleCompletedAnimationCaller>(navigation_, lobbyLevelsModel_, puzzleId,
                                                                              bottomPanelPresenter_->GetButtons()),
                             lobbyViewLifetimeCancellationSource_.Token())
        .Detach();
}

Task<> LobbyLibraryPresenter::ShowPuzzleCompletedAsync(std::shared_ptr<ILobbyPopUpAnimationCaller> step,
                                                       CancellationToken token) const {
    // `step` is taken by value, so the coroutine itself shares ownership of it; the caller's
    // temporary pointer is gone soon after the start.
    co_await step->TryShowPupUpAnimationAsync(std::move(token));
}

void LobbyLibraryPresenter::CountImportantWindow(Route route, int change) {
    if (std::ranges::find(ImportantWindows, route) == ImportantWindows.end()) return;
    // A count rather than a flag: after two openings and one closing it is 1 and the library stays
    // hidden, and the second closing brings it back. The floor of 0 covers a closing whose opening
    // was not counted; at -1 the next opening would give 0 and leave the library showing.
    importantWindowsOpensCount_ = std::max(importantWindowsOpensCount_ + change, 0);
    // Windows can open before the first `Init`, when there is no view yet; they are counted all
    // the same.
    if (lobbyLibraryView_) lobbyLibraryView_->SetVisible(importantWindowsOpensCount_ == 0);
}

}  // namespace quillon
