/*
 * Takes a lobby visit from spawn to close. Initialize() readies the models, applies the progress
 * of the level just played, awaits the library and then starts the first AfterLobbyUpdated(). That
 * method is the hub: it locks input, plays the due popups, selects a level and unlocks again, and
 * UpdateLobbyState() starts it anew when a window that covers the lobby opens or closes. The runs
 * share a counter, the list of covering windows and one cancellation source. BeforeClose() cancels
 * that source, and the resumed coroutines test it before they go back to the view.
 */
#include "game/Lobby/src/Feature/Flow/LobbyPresenter.h"

#include "engine/core/Log.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelView.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Feature/Flow/DailyRewardPopUpCaller.h"
#include "game/Lobby/src/Feature/Flow/LobbyErrorSyncModel.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryPresenter.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryView.h"
#include "game/Lobby/src/Feature/PopupSteps/EarningHintAnimationCaller.h"
#include "game/Lobby/src/Feature/PopupSteps/LevelCompleteAnimationCaller.h"
#include "game/Lobby/src/Feature/PopupSteps/PuzzleReceiveAnimationCaller.h"
#include "game/Lobby/src/Feature/Selection/PuzzleControlButtonsView.h"
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"
#include "game/Lobby/src/Feature/Tutorial/GlobalLobbyTutorialService.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Navigation/src/Infrastructure/Routes/SceneType.h"

namespace quillon {

namespace {

// Routes whose opening and closing rerun the lobby update. Other windows only switch the device
// button's listening in UpdateLobbyState().
constexpr std::array HideLobbyOnActivePopup{NavigationRoutes::LobbyPuzzleImprovePopup};

}  // namespace

// popUpQueue_ is built from the members, not the parameters, which have been moved from by then.
// This relies on the header declaring it after both models, since members are initialised in
// declaration order.
LobbyPresenter::LobbyPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                               std::shared_ptr<LobbyLibraryPresenter> lobbyLibraryPresenter,
                               std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                               std::shared_ptr<IAudioManager> audioManager,
                               std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel,
                               std::shared_ptr<IDailyModel> dailyModel,
                               std::shared_ptr<LobbyErrorSyncModel> lobbyErrorSyncModel,
                               std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                               std::shared_ptr<GlobalLobbyTutorialService> globalLobbyTutorialService,
                               std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel,
                               std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<INavigation> navigation)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      lobbyLibraryPresenter_(std::move(lobbyLibraryPresenter)),
      lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      audioManager_(std::move(audioManager)),
      lobbyJourneyModel_(std::move(lobbyJourneyModel)),
      dailyModel_(std::move(dailyModel)),
      lobbyErrorSyncModel_(std::move(lobbyErrorSyncModel)),
      lobbyProgressModel_(std::move(lobbyProgressModel)),
      globalLobbyTutorialService_(std::move(globalLobbyTutorialService)),
      lobbyTutorialModel_(std::move(lobbyTutorialModel)),
      userProfile_(std::move(userProfile)),
      sharedNavigation_(std::move(navigation)),
      popUpQueue_(lobbyJourneyModel_, lobbyProgressModel_) {}

Task<> LobbyPresenter::BeforeClose() {
    // First, as disposing the library releases whoever waits for its journey bar, and they must not go on.
    animationCancellationSource_.Cancel();
    // Pairs with StartConnectionTracking() in Initialize(), which the cancelled source keeps from
    // running after this point.
    lobbyErrorSyncModel_->StopConnectionTracking();
    return lobbyLibraryPresenter_->Dispose();
}

// The window handlers stay subscribed until here, so they can still fire after BeforeClose().
// UpdateLobbyState() therefore tests the cancellation source itself.
Task<> LobbyPresenter::AfterClose() {
    subscriptions_.Clear();
    lobbyLibraryPresenter_->UnsubscribeEvents();
    return {};
}

// Started detached from AfterSpawn(), so the lobby can close while this is still waiting for the
// library.
Task<> LobbyPresenter::Initialize() {
    // Kept in a member because the level-complete step needs it later. An empty PuzzleId means
    // there is no progress to apply.
    levelCompleteData_ = {GetRouteParameter<std::string>(NavigationParams::PuzzleId),
                          GetRouteParameter<std::string>(NavigationParams::LevelId)};
    LobbyLibraryView& library = PopupView()->LibraryView();
    // The tutorial model may already be initialised when this presenter starts, and the service
    // must then not be set up a second time.
    if (!lobbyTutorialModel_->IsInitialized())
        globalLobbyTutorialService_->Initialize(library.StaticHandPointerPrefab());
    // The buttons stay locked while the library loads. The first AfterLobbyUpdated() to finish
    // with no other running unlocks them.
    library.ControlButtonsView().ResetButtonsInteraction();
    library.ControlButtonsView().SwitchButtonsInteraction(true, false);

    lobbyJourneyModel_->Init();
    lobbyLevelsModel_->Init();
    // Needs the levels model initialised, and comes before the library's Init() so that the
    // library is built after the progress is in.
    if (!levelCompleteData_.PuzzleId.empty())
        UpdatePuzzleProgressAfterGameplay(levelCompleteData_.PuzzleId, levelCompleteData_.LevelId);

    // Subscribed before the wait below, so a covering window that opens while the library loads is
    // already in openedImportantPopups_ when the first update looks.
    subscriptions_ +=
        navigation_->OnOpenWindowHandler.Subscribe([this](Route route) { UpdateLobbyState(route, true); });
    subscriptions_ +=
        navigation_->OnCloseWindowHandler.Subscribe([this](Route route) { UpdateLobbyState(route, false); });
    co_await lobbyLibraryPresenter_->Init(library);
    // If the lobby began to close during the wait, going on would restart the connection tracking
    // and add click handlers after BeforeClose() had done its part.
    if (animationCancellationSource_.IsCancelled()) co_return;

    // From here on UpdateLobbyState() may start updates of its own. Before this it only records
    // the windows.
    isLibraryUp_ = true;
    PopupView()->Init(*navigation_);
    SubscribeEvents();
    lobbyErrorSyncModel_->StartConnectionTracking();
    AfterLobbyUpdated(Occasion::LobbyOpened).Detach();
}

// Puts the puzzle's stored progress back through the model. levelId serves only the warning, which
// is all that happens when the puzzle is unknown.
void LobbyPresenter::UpdatePuzzleProgressAfterGameplay(const std::string& puzzleId, const std::string& levelId) {
    if (const auto puzzle = lobbyLevelsModel_->GetPuzzleData(puzzleId)) {
        lobbyLevelsModel_->UpdateProgress(lobbyLevelsModel_->GetProgressData(puzzle), true, true);
    } else {
        log::Warning("There is no data for level: {} of puzzle: {} to update", levelId, puzzleId);
    }
}

// The library keeps its own subscriptions, which is why AfterClose() ends them separately from
// subscriptions_.
void LobbyPresenter::SubscribeEvents() {
    subscriptions_ += PopupView()->OnClickSettingMenu.Subscribe(this, &LobbyPresenter::OnSettingClick);
    subscriptions_ += dailyModel_->OnDailyClicked.Subscribe(this, &LobbyPresenter::DailyButtonClicked);
    lobbyLibraryPresenter_->SubscribeEvents();
}

// Runs may overlap, and only the last to end unlocks the input. Say the opening run is at work
// (count 1) when a covering popup opens: a second run raises the count to 2, skips the popups,
// selects a level and drops it to 1, leaving the lock on. The first run then reaches 0 and
// unlocks.
Task<> LobbyPresenter::AfterLobbyUpdated(Occasion occasion) {
    ++runningUpdates_;
    SetButtonInteraction(false);
    try {
        co_await TryToShowPopups(occasion);
        // The tutorial popup is awaited without the token, so the lobby may have begun closing
        // meanwhile. This stops the run before it touches the library.
        animationCancellationSource_.Token().ThrowIfCancelled();
        co_await lobbyLibraryPresenter_->GetSelectedPuzzleController().SelectLevel();
    } catch (const OperationCancelled&) {  // NOLINT(bugprone-empty-catch): only a closing lobby stays locked
    } catch (const std::exception& error) {
        // Falls through to the unlock below, so a failed popup or selection does not leave the
        // player with a locked lobby.
        log::Error("The lobby could not be updated: {}", error.what());
    }
    // The decrement stands first so that a cancelled run is counted out too; behind the || it
    // could be skipped.
    if (--runningUpdates_ > 0 || animationCancellationSource_.IsCancelled()) co_return;
    SetButtonInteraction(true);
    TryToSendNoMorePuzzlesAnalytics();
}

// Switches the lobby, the puzzle buttons and the bottom panel together. Only the second argument
// of SwitchButtonsInteraction() follows the state.
void LobbyPresenter::SetButtonInteraction(bool isInteractable) {
    PopupView()->SetLobbyInteractable(isInteractable);
    PopupView()->LibraryView().ControlButtonsView().SwitchButtonsInteraction(true, isInteractable);
    PopupView()->LibraryView().BottomPanelView().SetRaycastTarget(isInteractable);
}

// Shows nothing while a covering window is open; its closing starts another update, which tries
// again.
Task<> LobbyPresenter::TryToShowPopups(Occasion occasion) {
    if (!openedImportantPopups_.empty()) co_return;
    co_await StartPopUpQueueAsync(occasion);
    // Read after the queue has ended, so a tutorial step reached during the popups counts.
    if (lobbyTutorialModel_->CurrentStep() != LobbyTutorialStep::HardText) co_return;
    // Waiting for the close, not just the opening, keeps the caller's input lock on for as long as
    // the tutorial is up.
    co_await navigation_->NavigateAndWaitForClose(
        NavigationRoutes::HardTextLobbyTutorial,
        {.parameters = {{NavigationParams::SentTransform, Handle(PopupView()->GetNode())}},
         .popupLayer = PopupLayer::Top});
}

// Hands the queue a callback instead of a finished list, so each pass gets new step objects that
// fit the state at that moment.
Task<> LobbyPresenter::StartPopUpQueueAsync(Occasion occasion) {
    co_await popUpQueue_.StartPopUpQueueAsync(
        [this, occasion](bool isFirstPass) { return GetAnimationCallers(occasion, isFirstPass); },
        animationCancellationSource_.Token());
}

/// The daily reward belongs to the first pass only: always after a tap on its icon, and otherwise once the lobby
/// tutorial is passed. Every pass has the level's popup, the new puzzles and the hints, in that order.
LobbyPopUpQueue::Steps LobbyPresenter::GetAnimationCallers(Occasion occasion, bool isFirstPass) {
    LobbyPopUpQueue::Steps steps;
    const bool tutorialPassed = lobbyTutorialModel_->IsLobbyTutorialPassed();
    // For example, a tap on the icon before the tutorial is passed gives four steps on the first
    // pass and three on later ones, while LobbyUpdated gives three on every pass until then.
    if (isFirstPass && (occasion == Occasion::DailyIcon || tutorialPassed)) {
        steps.push_back(std::make_shared<DailyRewardPopUpCaller>(sharedNavigation_, lobbyLevelsModel_, dailyModel_,
                                                                 analytics_, occasion == Occasion::DailyIcon,
                                                                 occasion == Occasion::LobbyOpened, tutorialPassed));
    }
    std::ranges::move(GetBasicLobbyAnimations(), std::back_inserter(steps));
    return steps;
}

// levelCompleteData_ is passed on even when its PuzzleId is empty, so the first step is also made
// on visits that follow no gameplay.
LobbyPopUpQueue::Steps LobbyPresenter::GetBasicLobbyAnimations() {
    LobbyLibraryView& library = PopupView()->LibraryView();
    return {std::make_shared<LevelCompleteAnimationCaller>(lobbyLevelsModel_, sharedNavigation_, lobbyProgressModel_,
                                                           levelCompleteData_, Handle(library.GetCarouselContainer()),
                                                           analytics_, lobbyJourneyModel_),
            std::make_shared<PuzzleReceiveAnimationCaller>(lobbyJourneyModel_, lobbyLevelsModel_, sharedNavigation_,
                                                           analytics_, lobbyProgressModel_, *lobbyLibraryPresenter_,
                                                           Handle(library)),
            std::make_shared<EarningHintAnimationCaller>(lobbyTutorialModel_, userProfile_, lobbyJourneyModel_,
                                                         sharedNavigation_, Handle(library), lobbyProgressModel_)};
}

// Sent at most once per presenter: the flag starts true, drops here and is not raised again. Until
// then each update that unlocks the lobby checks anew.
void LobbyPresenter::TryToSendNoMorePuzzlesAnalytics() {
    if (!openedImportantPopups_.empty() || !lobbyLevelsModel_->IsAllLevelsComplete() || !isSendNoMorePuzzlesAnalytics_)
        return;
    analytics_->SetUserProperty(AnalyticUserProperties::NoMorePuzzlesAvailable, 1);
    analytics_->SendEvent(AnalyticEventNames::NoMorePuzzlesAvailable);
    isSendNoMorePuzzlesAnalytics_ = false;
}

// Goes straight to the queue, without the lock and level selection of AfterLobbyUpdated(). The
// task is kept in a member, not detached, so that the next tap can ask whether it is done.
void LobbyPresenter::DailyButtonClicked() {
    // A second tap must not queue the calendar behind itself.
    if (dailyIconSequence_.IsDone()) dailyIconSequence_ = StartPopUpQueueAsync(Occasion::DailyIcon);
}

// Taps have no effect until the lobby tutorial is passed.
void LobbyPresenter::OnSettingClick() {
    if (!lobbyTutorialModel_->IsLobbyTutorialPassed()) return;
    navigation_
        ->Navigate(NavigationRoutes::SettingPopup,
                   {.parameters = {{NavigationParams::SceneName, SceneType::Lobby}}, .popupLayer = PopupLayer::Top})
        .Detach();
}

void LobbyPresenter::UpdateLobbyState(Route route, bool isOpened) {
    // The lobby's own opening and closing raise these events too and must not count as a window
    // over it.
    if (route == GetRoute() || animationCancellationSource_.IsCancelled()) return;
    PopupView()->SetDeviceButtonListening(!isOpened);
    if (std::ranges::find(HideLobbyOnActivePopup, route) == HideLobbyOnActivePopup.end()) return;

    // Erasing before adding keeps each route in the list once at most, so a single close clears it
    // even after two open events.
    std::erase(openedImportantPopups_, route);
    if (isOpened) openedImportantPopups_.push_back(route);
    const bool allClosed = openedImportantPopups_.empty();
    lobbyErrorSyncModel_->SetCanShowErrorPopup(allClosed);
    // Only a close can get here with an empty list, since an opening has just added its route.
    if (allClosed) audioManager_->PlaySound(AudioParams::LobbyOpen);
    // An opening starts an update as well: it skips the popups but still selects a level.
    if (isLibraryUp_) AfterLobbyUpdated(Occasion::LobbyUpdated).Detach();
}

}  // namespace quillon
