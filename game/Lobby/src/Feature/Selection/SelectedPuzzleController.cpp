/*
 * Keeps the buttons and the level to play in step with the card at the carousel's active cell.
 * Carousel and journey events lead to `UpdateStateAsync`, which takes over the card and its
 * puzzle, sets up the buttons, starts the final picture's fetch if one is due and, when asked,
 * waits for the card's level. A click on play uses the id this leaves in `currentLevelId_`, so the
 * id is dropped as soon as the puzzle changes. `Initialize` has to come first, as it sets the two
 * views the handlers use, and `Dispose` undoes it.
 */
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Feature/Selection/PuzzleControlButtonsView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

SelectedPuzzleController::SelectedPuzzleController(
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, std::shared_ptr<IUserProfile> userProfile,
    std::shared_ptr<INavigation> navigation, std::shared_ptr<IAnalytics> analytics,
    std::shared_ptr<ILoadingPopupService> loadingPopupService,
    std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService,
    std::shared_ptr<FinalImagePreloadManager> finalImagePreloadManager, std::shared_ptr<IUnbiasedTime> unbiasedTime,
    std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel, std::shared_ptr<IClock> clock)
    : lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      userProfile_(std::move(userProfile)),
      navigation_(std::move(navigation)),
      analytics_(std::move(analytics)),
      loadingPopupService_(std::move(loadingPopupService)),
      lobbyPuzzleLoadService_(std::move(lobbyPuzzleLoadService)),
      finalImagePreloadManager_(std::move(finalImagePreloadManager)),
      unbiasedTime_(std::move(unbiasedTime)),
      audioManager_(std::move(audioManager)),
      globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)),
      lobbyJourneyModel_(std::move(lobbyJourneyModel)),
      clock_(std::move(clock)) {}

Task<> SelectedPuzzleController::Initialize(PuzzleControlButtonsView& buttonsView,
                                            CarouselContainer& carouselContainer) {
    buttonsView_ = buttonsView;
    carouselContainer_ = carouselContainer;
    // `Dispose` cancels the old source, so after it an improvement needs a new one, or its token
    // would be cancelled from the start.
    improveCancellationSource_ = {};
    Subscribe();
    // The level comes later, with the event that the carousel is built or has moved, or with a
    // change of the current level.
    return UpdateStateAsync(false);
}

void SelectedPuzzleController::Subscribe() {
    subscriptions_ += navigation_->OnOpenWindowHandler.Subscribe([this](Route route) {
        if (route != NavigationRoutes::ConnectionErrorPopup) return;
        fetchingFinalPicture_.Stop();
        StopDownload();
    });
    // Takes up again what the opening of the popup stopped, and also retries the card's own
    // picture if that one failed.
    subscriptions_ += navigation_->OnCloseWindowHandler.Subscribe([this](Route route) {
        if (route != NavigationRoutes::ConnectionErrorPopup) return;
        FetchFinalPicture();
        RetryPixelPicture();
    });
    subscriptions_ += buttonsView_->OnPlayClicked.Subscribe(this, &SelectedPuzzleController::OnPlayClicked);
    subscriptions_ += buttonsView_->OnBrushClicked.Subscribe(this, &SelectedPuzzleController::OnBrushClicked);
    subscriptions_ +=
        carouselContainer_->OnCarouselStartedMove.Subscribe(this, &SelectedPuzzleController::OnCarouselStartedMove);
    subscriptions_ += carouselContainer_->OnCarouselMoved.Subscribe(this, &SelectedPuzzleController::OnCarouselAtRest);
    subscriptions_ += carouselContainer_->OnCarouselBuilt.Subscribe(this, &SelectedPuzzleController::OnCarouselAtRest);
    // The card may well be the same as before here; `SelectLevel` still drops the old id and asks
    // the card again.
    subscriptions_ += lobbyJourneyModel_->CurrentLevel.AddListener([this] { UpdateStateAsync(true).Detach(); }, false);
}

void SelectedPuzzleController::Dispose() {
    // Goes first, so that no event reaches a handler once the views below are null.
    subscriptions_.Clear();
    improveCancellationSource_.Cancel();
    fetchingFinalPicture_.Stop();
    DropLevel();
    selectedPuzzle_ = nullptr;
    // A fetch of the final picture that is still waiting checks this pointer when it resumes, and
    // ends if it is null.
    puzzleData_ = nullptr;
    buttonsView_ = nullptr;
    carouselContainer_ = nullptr;
}

// Both sets of buttons stay off until `OnCarouselAtRest`. The level id is kept for now; it goes
// when another puzzle is found or a level is selected anew.
void SelectedPuzzleController::OnCarouselStartedMove() {
    SwitchButtonsInteractable(false);
    carouselContainer_->SwitchButtonsInteractable(false);
    if (selectedPuzzle_) selectedPuzzle_->Unselect();
}

void SelectedPuzzleController::OnCarouselAtRest() {
    SwitchButtonsInteractable(true);
    carouselContainer_->SwitchButtonsInteractable(true);
    UpdateStateAsync(true).Detach();
}

void SelectedPuzzleController::SwitchButtonsInteractable(bool interactable) const {
    buttonsView_->SwitchButtonsInteraction(false, interactable);
}

Task<> SelectedPuzzleController::UpdateStateAsync(bool autoSelectLevel) {
    const LobbyCarouselView& carousel = carouselContainer_->Carousel();
    const auto card = carousel.GetPuzzleByIndex(carousel.ActiveCellIndex());
    const LobbyPuzzlePtr puzzle = card ? card->PuzzleData() : nullptr;
    if (selectedPuzzle_ && selectedPuzzle_ != card) selectedPuzzle_->Unselect();
    // Card and puzzle are compared separately. The same card with a new puzzle is not unselected,
    // but its level and fetch are dropped; the same puzzle on a new card unselects the old card
    // and lets the fetch go on.
    if (puzzle != puzzleData_) {
        DropLevel();
        fetchingFinalPicture_.Stop();
    }
    selectedPuzzle_ = card;
    puzzleData_ = puzzle;
    // Comes before the check for a card, so that an empty carousel also sets up the buttons, with
    // a null puzzle.
    SetUpButtons();
    if (!card) co_return;

    card->RetryIfFailed();
    // Not awaited, so the final picture loads while the level is being selected. A card must have
    // a puzzle here, as the pointer is used unchecked.
    if (puzzle->IsAllLevelsDone()) ProvideFinalPicture();
    if (autoSelectLevel) co_await SelectLevel();
}

// Several runs may overlap, and the newest wins. If the carousel goes from A to B while A's id is
// awaited, `DropLevel` cancels A's token, and A's late answer cannot replace B's id.
Task<> SelectedPuzzleController::SelectLevel() {
    DropLevel();
    if (!selectedPuzzle_ || selectedPuzzle_->PuzzleData() != puzzleData_) co_return;
    // Taken after `DropLevel`, which would have cancelled a token taken before it.
    const CancellationToken token = selectingLevel_.Token();
    auto levelId = co_await selectedPuzzle_->SelectLevel();
    if (!token.IsCancelled()) currentLevelId_ = std::move(levelId);
}

// Resetting the id alone would not do: a selection still under way would fill it again, so its
// token is cancelled too.
void SelectedPuzzleController::DropLevel() {
    selectingLevel_.Restart();
    currentLevelId_.reset();
}

// Goes through the whole update: `RetryIfFailed` asks for the picture again, and `SelectLevel`
// then gets the level that was missing.
void SelectedPuzzleController::RetryPixelPicture() {
    if (selectedPuzzle_ && selectedPuzzle_->HasFailed()) UpdateStateAsync(true).Detach();
}

void SelectedPuzzleController::SetUpButtons() const {
    if (buttonsView_) buttonsView_->Setup(puzzleData_, lobbyJourneyModel_->CurrentLevel.Value());
}

void SelectedPuzzleController::OnPlayClicked() {
    // A missing id and an empty one both count as no level, and the click then serves as a retry.
    if (!currentLevelId_ || currentLevelId_->empty()) return RetryPixelPicture();
    if (!globalLobbyTutorialModel_->IsLobbyTutorialPassed())
        globalLobbyTutorialModel_->UpdateStep(LobbyTutorialStep::Finish);
    StartLevel();
}

void SelectedPuzzleController::StartLevel() const {
    if (!currentLevelId_) return;
    // Needs no null check: an id is stored only for a selected puzzle, and is dropped whenever
    // that puzzle is replaced or cleared.
    const PuzzleLevel& puzzle = *puzzleData_->PuzzleLevel;
    lobbyLevelsModel_->UpdateNotLoadedPuzzles();
    audioManager_->PlaySound(AudioParams::Tap);
    loadingPopupService_->StartDownloadScene(NavigationRoutes::GameplayScene,
                                             {{NavigationParams::LevelId, *currentLevelId_},
                                              {NavigationParams::PuzzleId, puzzle.id},
                                              {NavigationParams::Difficulty, puzzle.difficulty},
                                              {NavigationParams::TotalPuzzleLevelsCount, puzzle.levelsCount}});
}

}  // namespace quillon
