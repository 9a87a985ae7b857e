#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/PictureRetry.h"

namespace quillon {

class CarouselContainer;
class CarouselPuzzleItemView;
class FinalImagePreloadManager;
class GlobalLobbyTutorialModel;
class IAnalytics;
class IAudioManager;
class IClock;
class ILoadingPopupService;
class INavigation;
class IUnbiasedTime;
class IUserProfile;
class LobbyJourneyModel;
class LobbyLevelsModel;
class LobbyPuzzleLoadService;
class PuzzleControlButtonsView;

/// Follows the card in the middle of the carousel: sets the buttons for it, starts its next level, fetches its final
/// picture, and improves it.
class SelectedPuzzleController : public TaskOwner {
public:
    SelectedPuzzleController(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                             std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<INavigation> navigation,
                             std::shared_ptr<IAnalytics> analytics,
                             std::shared_ptr<ILoadingPopupService> loadingPopupService,
                             std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService,
                             std::shared_ptr<FinalImagePreloadManager> finalImagePreloadManager,
                             std::shared_ptr<IUnbiasedTime> unbiasedTime, std::shared_ptr<IAudioManager> audioManager,
                             std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
                             std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel, std::shared_ptr<IClock> clock);

    Event<> PuzzleImproveStarted;
    /// An improvement has been saved. With the puzzle's id.
    Event<std::string> OpenPuzzleCompleted;

    /// Selects the puzzle, but no level yet. Serves again after `Dispose`.
    Task<> Initialize(PuzzleControlButtonsView& buttonsView, CarouselContainer& carouselContainer);
    void Dispose();

    Task<> UpdateStateAsync(bool autoSelectLevel);
    /// Ends once the card's picture has come, or has failed to.
    Task<> SelectLevel();
    void StartLevel() const;
    void SwitchButtonsInteractable(bool interactable) const;

    /// Empty when the carousel is.
    const Handle<CarouselPuzzleItemView>& SelectedPuzzle() const { return selectedPuzzle_; }
    /// Always a level of the selected puzzle.
    const std::optional<std::string>& CurrentLevelId() const { return currentLevelId_; }

private:
    void Subscribe();
    void OnCarouselStartedMove();
    void OnCarouselAtRest();
    void DropLevel();
    /// For a card whose picture did not come, and which therefore has no level to play.
    void RetryPixelPicture();
    void SetUpButtons() const;
    void OnPlayClicked();

    void ProvideFinalPicture();
    /// Starts anew the fetch of the selected card's final picture, tried again after a failure while the card stays
    /// selected and waits for it.
    void FetchFinalPicture();
    Task<> GetFinalPictureAsync();
    void StopDownload() const;

    void OnBrushClicked(const std::string& puzzleId);
    Task<> ImproveAsync(LobbyPuzzlePtr puzzle, CancellationToken token);
    Task<> PlayImproveAnimationAsync(std::string puzzleId, CancellationToken token);
    void SaveAsComplete(const LobbyPuzzlePtr& puzzle) const;
    void SendImproveClick(const LobbyPuzzlePtr& puzzle) const;

    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<ILoadingPopupService> loadingPopupService_;
    std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService_;
    std::shared_ptr<FinalImagePreloadManager> finalImagePreloadManager_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
    std::shared_ptr<IClock> clock_;

    Handle<PuzzleControlButtonsView> buttonsView_;
    Handle<CarouselContainer> carouselContainer_;
    Handle<CarouselPuzzleItemView> selectedPuzzle_;
    /// What that card showed when it was selected; cards are reused.
    LobbyPuzzlePtr puzzleData_;
    std::optional<std::string> currentLevelId_;
    CancellationSource selectingLevel_;
    CancellationSource improveCancellationSource_;
    bool improving_ = false;
    Subscriptions subscriptions_;
    PictureRetry fetchingFinalPicture_;
};

}  // namespace quillon
