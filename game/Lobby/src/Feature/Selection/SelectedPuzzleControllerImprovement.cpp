/*
 * Fetches the selected puzzle's final picture and, on a click on the brush, marks a puzzle as
 * complete. The fetch runs inside `fetchingFinalPicture_`, shows its progress on the buttons and
 * ends by setting the puzzle's state from the result. The improvement needs that picture: it plays
 * its sounds and animation, saves the completion, raises `OpenPuzzleCompleted` and then refreshes
 * the selection. It holds its own pointer to the puzzle, so the carousel may move on while it
 * runs.
 */
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Feature/Selection/PuzzleControlButtonsView.h"
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

namespace {

constexpr auto DownloadText = "Downloading";
constexpr auto LoadingTemplate = "{0} - {1}MB/{2}MB";
constexpr NumberFormat LoadingSizeFormat{.mostDecimals = 2};

// A megabyte is a million bytes here. The cast keeps the fraction: 1'234'567 bytes give 1.234567,
// shown with two decimals as 1.23, where whole division would give 1.
std::string Megabytes(std::int64_t bytes) {
    return FormatNumber(static_cast<double>(bytes) / 1'000'000, LoadingSizeFormat);
}

}  // namespace

// Either way the preload manager is told to forget the picture: at once if it is there, otherwise
// by `GetFinalPictureAsync` after the load. A puzzle must be selected.
void SelectedPuzzleController::ProvideFinalPicture() {
    if (puzzleData_->FinalSprite) {
        finalImagePreloadManager_->Forget(puzzleData_->PuzzleLevel->finalImageRes.key);
    } else {
        FetchFinalPicture();
    }
}

// The puzzle is held as it was at the start, so the condition turns false once another one is
// selected or `Dispose` clears it. With no puzzle at all, `awaited` is false and the fetch itself
// returns at once.
void SelectedPuzzleController::FetchFinalPicture() {
    const LobbyPuzzlePtr puzzle = puzzleData_;
    fetchingFinalPicture_.Start([this] { return GetFinalPictureAsync(); },
                                [this, puzzle] {
                                    // The buttons show the download for as long as the picture is missing.
                                    const bool awaited = puzzle && (puzzle->IsAllLevelsDone() || puzzle->IsComplete());
                                    return puzzleData_ == puzzle && awaited && !puzzle->FinalSprite;
                                });
}

Task<> SelectedPuzzleController::GetFinalPictureAsync() {
    if (!puzzleData_) co_return;
    const DlcResourceLink link = puzzleData_->PuzzleLevel->finalImageRes;
    // The failed resource is unloaded first, so that the load below does not start from the old
    // failure.
    if (PuzzleLevel::IsSpriteLoadFailed(link)) {
        StopDownload();
        PuzzleLevel::UnloadResource(link);
    }
    buttonsView_->UpdateLoadingProgress(DownloadText);
    // Holds its own handle to the view and checks it at each report, as the view may be gone while
    // the load still runs.
    const auto showProgress = [view = buttonsView_](const std::string&, std::int64_t loaded, std::int64_t total) {
        if (view)
            view->UpdateLoadingProgress(
                fmt::format(LoadingTemplate, DownloadText, Megabytes(loaded), Megabytes(total)));
    };
    co_await lobbyPuzzleLoadService_->LoadSpriteAsync(puzzleData_, false, showProgress);

    // By now another puzzle may be selected, or none.
    if (!puzzleData_) co_return;
    // The result is read from the sprite itself: a load that ends without a picture passes false.
    // The buttons are set up last, so that they show the new state.
    puzzleData_->ChangeStateToComplete(static_cast<bool>(puzzleData_->FinalSprite), false);
    finalImagePreloadManager_->Forget(puzzleData_->PuzzleLevel->finalImageRes.key);
    SetUpButtons();
}

// Leaves a loaded picture alone. It cancels the load but not `fetchingFinalPicture_`, which the
// caller has to stop first if no new try is wanted.
void SelectedPuzzleController::StopDownload() const {
    if (!puzzleData_ || PuzzleLevel::IsSpriteLoadComplete(puzzleData_->PuzzleLevel->finalImageRes)) return;
    lobbyPuzzleLoadService_->CancelLoading(puzzleData_->PuzzleLevel->finalImageRes.key);
    puzzleData_->ChangeStateToComplete(false, false);
}

void SelectedPuzzleController::OnBrushClicked(const std::string& puzzleId) {
    const auto puzzle = lobbyLevelsModel_->GetPuzzleData(puzzleId);
    // Clicks during an improvement are dropped whole, without an analytics event. An accepted
    // click is reported even if the picture turns out to be missing.
    if (!puzzle || improving_) return;
    ImproveAsync(puzzle, improveCancellationSource_.Token()).Detach();
    SendImproveClick(puzzle);
}

// Puzzle and token are taken by value, because the task is detached and outlives the caller's
// variables.
Task<> SelectedPuzzleController::ImproveAsync(LobbyPuzzlePtr puzzle, CancellationToken token) {
    improving_ = true;
    // Lowers the flag when it goes out of scope, so the early return below also lets the brush
    // work again.
    const Subscription whileImproving([this] { improving_ = false; });
    // Closing this popup runs the handler set in `Subscribe`, which fetches the picture of the
    // selected puzzle again.
    if (!puzzle->FinalSprite) {
        co_await navigation_->Navigate(NavigationRoutes::ConnectionErrorPopup, {.popupLayer = PopupLayer::Top});
        co_return;
    }
    PuzzleImproveStarted.Raise();
    co_await PlayImproveAnimationAsync(puzzle->PuzzleLevel->id, token);
    // Saved before the event is raised, so that listeners and the refresh after it find the puzzle
    // complete.
    SaveAsComplete(puzzle);
    OpenPuzzleCompleted.Raise(puzzle->PuzzleLevel->id);
    UpdateStateAsync(true).Detach();
}

// If the card is no longer there, only its animation is skipped; the caller still saves the
// improvement.
Task<> SelectedPuzzleController::PlayImproveAnimationAsync(std::string puzzleId, CancellationToken token) {
    audioManager_->PlaySound(AudioParams::Tap);
    co_await Delay(300ms, token);
    audioManager_->PlaySound(AudioParams::Improve);
    // Looked up only now, as the carousel may have moved on or been rebuilt meanwhile.
    if (const auto card = carouselContainer_->GetCarouselPuzzleItemView(puzzleId))
        co_await card->PlayImproveAnimation(token);
}

void SelectedPuzzleController::SaveAsComplete(const LobbyPuzzlePtr& puzzle) const {
    LobbyProgressData data = lobbyLevelsModel_->GetProgressData(puzzle);
    data.PuzzleProgress.isComplete = true;
    data.PuzzleProgress.completeUnix = TimestampHelper::ToUnixTimestamp(clock_->LocalNow());
    // This is a local copy. The change reaches the profile with the setter below, and the lobby's
    // model is then updated from the same data.
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    LevelProgressHelper::SetPuzzleProgress(progression, data.PuzzleProgress);
    userProfile_->SetGenericPuzzlesProgression(progression);
    lobbyLevelsModel_->UpdateProgress(data, false, true);
}

void SelectedPuzzleController::SendImproveClick(const LobbyPuzzlePtr& puzzle) const {
    namespace names = AnalyticParametersNames;
    // The time to improve is counted from here: a puzzle finished at 1000 and clicked at 1090
    // reports 90. Saving the improvement does not touch this value.
    const std::int64_t finished = lobbyLevelsModel_->GetProgressData(puzzle).PuzzleProgress.puzzleFinishUnix;
    analytics_->SendEvent(
        AnalyticEventNames::ImproveThePictureButtonClick,
        {{names::PuzzleId, puzzle->PuzzleLevel->id},
         {names::PuzzleType, AnalyticParameterValues::GetPuzzleType()},
         {names::Difficulty, puzzle->PuzzleLevel->difficulty},
         {names::TotalPuzzleLevels, puzzle->PuzzleLevel->levelsCount},
         {names::TimeToImprove, TimestampHelper::ToUnixTimestamp(unbiasedTime_->LocalNow()) - finished}});
}

}  // namespace quillon
