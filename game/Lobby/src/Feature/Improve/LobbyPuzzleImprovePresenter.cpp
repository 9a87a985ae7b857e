/*
 * Drives the improvement popup from its route parameters to its closing. AfterSpawn reads the
 * parameters, connects the view's events and initialises the view, either from a ready ImproveInfo
 * or from a puzzle looked up by id. From then on the view's events lead to sounds, analytics,
 * tutorial steps and navigation. Work that waits, such as an ad or a change of route, holds a
 * token of `lifetime_`, which AfterClose cancels, and looks at it before it touches the popup
 * again.
 */
#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImprovePresenter.h"

#include "engine/core/Log.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Feature/Improve/ImproveProposals.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyAdToUnlockModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Navigation/src/Infrastructure/Routes/SceneType.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

LobbyPuzzleImprovePresenter::LobbyPuzzleImprovePresenter(
    std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
    std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<IL12> l12,
    std::shared_ptr<IAdRewardedController> adRewardedController,
    std::shared_ptr<LobbyAdToUnlockModel> lobbyAdToUnlockModel,
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel, std::shared_ptr<GameSettings> gameSettings)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      userProfile_(std::move(userProfile)),
      audioManager_(std::move(audioManager)),
      l12_(std::move(l12)),
      adRewardedController_(std::move(adRewardedController)),
      lobbyAdToUnlockModel_(std::move(lobbyAdToUnlockModel)),
      globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)),
      gameSettings_(std::move(gameSettings)) {}

void LobbyPuzzleImprovePresenter::AfterSpawn() {
    const bool fromTutorial = GetAllRouteParameters().contains(NavigationParams::TutorialImprovedPuzzleData);
    onComplete_ = GetRouteParameter<std::function<void()>>(NavigationParams::Action);
    // Has to precede Init: when the improvement starts at once, Init raises
    // OnImproveAnimationStarted before it returns, and a later subscription would miss the sound.
    Subscribe();
    if (fromTutorial) {
        // Here the improvement waits for a tap on the improve button. `puzzleId_` stays empty on
        // this path, which OnCompleted and OnContinue take as the sign to do nothing.
        PopupView()->Init(l12_, GetRouteParameter<ImproveInfo>(NavigationParams::TutorialImprovedPuzzleData), {}, false,
                          globalLobbyTutorialModel_->IsLobbyTutorialPassed(), nullptr);
    } else {
        OpenForPuzzle(GetRouteParameter<std::string>(NavigationParams::PuzzleId));
    }
}

Task<> LobbyPuzzleImprovePresenter::AfterClose() {
    // Cancels first, so that a proposal still waiting in OpenProposalAsync sees the end of the
    // popup when it resumes and leaves the view alone. The tutorial step started in OnCompleted
    // was given a token from the same source.
    lifetime_.Cancel();
    subscriptions_.Clear();
    return {};
}

void LobbyPuzzleImprovePresenter::Subscribe() {
    LobbyPuzzleImproveView& view = *PopupView();
    subscriptions_ += view.OnClosePressed.Subscribe(this, &LobbyPuzzleImprovePresenter::OnClosePressed);
    subscriptions_ += view.PuzzleHandler.Subscribe(this, &LobbyPuzzleImprovePresenter::OnPuzzleClicked);
    subscriptions_ += view.OnSendCompleted.Subscribe(this, &LobbyPuzzleImprovePresenter::OnCompleted);
    subscriptions_ += view.OnSendContinue.Subscribe(this, &LobbyPuzzleImprovePresenter::OnContinue);
    subscriptions_ += view.OnAnimationStepCompleted.Subscribe(this, &LobbyPuzzleImprovePresenter::PlayStepSound);
    subscriptions_ += view.OnImproveAnimationStarted.Subscribe(this, &LobbyPuzzleImprovePresenter::PlayImproveSound);
    subscriptions_ += view.OnSettingsPressed.Subscribe(this, &LobbyPuzzleImprovePresenter::OpenSettings);
}

void LobbyPuzzleImprovePresenter::OpenForPuzzle(std::string puzzleId) {
    puzzleId_ = std::move(puzzleId);
    const auto puzzle = lobbyLevelsModel_->GetPuzzleData(puzzleId_);
    // An id that the model doesn't know closes the popup before the view is initialised and before
    // anything is sent to analytics.
    if (!puzzle) {
        log::Warning("There is no puzzle {} to improve", puzzleId_);
        Close();
        return;
    }
    // The copies of difficulty and level count outlive this call, because PuzzleParameters needs
    // them again when the picture is completed.
    const PuzzleLevel& row = *puzzle->PuzzleLevel;
    difficulty_ = row.difficulty;
    levelsCount_ = row.levelsCount;
    const ImproveInfo info{.puzzleId = puzzleId_,
                           .progress = puzzle->Progress,
                           .difficulty = difficulty_,
                           .pixelatedSprite = puzzle->PixelatedSprite,
                           .finalSprite = puzzle->FinalSprite,
                           .isInTutorial = false};
    const bool passed = globalLobbyTutorialModel_->IsLobbyTutorialPassed();
    // `passed` decides whether the view shows its close button after the improvement; until the
    // tutorial is passed it stays hidden and the continue button is the one that the hand points
    // at.
    PopupView()->Init(l12_, info, GetProposals(*puzzle), true, passed, puzzle);
    analytics_->SendEvent(AnalyticEventNames::PuzzleImprovePopupShown, PuzzleParameters());
}

LobbyPuzzles LobbyPuzzleImprovePresenter::GetProposals(const LobbyPuzzleData& puzzle) const {
    // Both conditions must hold: during the tutorial, or with the setting off, nothing is
    // proposed.
    if (!globalLobbyTutorialModel_->IsLobbyTutorialPassed() || !gameSettings_->ContinueToPlayPopupAvailable())
        return {};
    // The order of the three lists matters, since PickImproveProposals takes the first puzzle that
    // fits: new ones not started go before the others not started, and those in progress come
    // last.
    LobbyPuzzles incomplete = lobbyLevelsModel_->PuzzlesNotStartedNew();
    std::ranges::copy(lobbyLevelsModel_->PuzzlesNotStarted(), std::back_inserter(incomplete));
    std::ranges::copy(lobbyLevelsModel_->PuzzlesInProgress(), std::back_inserter(incomplete));
    return PickImproveProposals(incomplete, puzzle.PuzzleLevel->id, puzzle.PuzzleLevel->difficulty,
                                ProposalPuzzlesCount);
}

RecordFields LobbyPuzzleImprovePresenter::PuzzleParameters() const {
    namespace names = AnalyticParametersNames;
    return {{names::PuzzleId, puzzleId_},
            {names::PuzzleType, AnalyticParameterValues::GetPuzzleType()},
            {names::Difficulty, difficulty_},
            {names::TotalPuzzleLevels, levelsCount_}};
}

// The flag is set before the callback runs, so a second press, or one raised from inside
// `onComplete_`, returns at the first line. Tutorial step, callback and closing thus happen once,
// in that order.
void LobbyPuzzleImprovePresenter::OnClosePressed() {
    // The way on may close this popup too, by changing the scene.
    if (std::exchange(closing_, true)) return;
    globalLobbyTutorialModel_->UpdateStep(LobbyTutorialStep::PuzzleImproved);
    // The route parameter may be absent, which leaves the function empty, and calling an empty
    // std::function throws.
    if (onComplete_) onComplete_();
    Close();
}

void LobbyPuzzleImprovePresenter::OnPuzzleClicked(const LobbyPuzzlePtr& puzzle) {
    // An event handler can't wait, so the task runs on by itself; it checks for cancellation after
    // its waits.
    OpenProposalAsync(puzzle).Detach();
}

// Takes the pointer by value, because the coroutine goes on after the handler has returned and the
// reference passed to that handler may be gone.
Task<> LobbyPuzzleImprovePresenter::OpenProposalAsync(LobbyPuzzlePtr puzzle) {
    // Taken before the first wait, while the popup is certainly still open.
    const CancellationToken lifetime = lifetime_.Token();
    if (puzzle->IsNeedToWatchAd()) {
        // Keeps a second proposal from being tapped while the ad is on.
        PopupView()->SetProposalsInteractable(false);
        co_await lobbyAdToUnlockModel_->ShowAdToUnlockPuzzle(puzzle, userProfile_, adRewardedController_,
                                                             lobbyLevelsModel_);
        // The popup may have closed during the ad, and then there are no buttons to enable again.
        if (lifetime.IsCancelled()) co_return;
        PopupView()->SetProposalsInteractable(true);
        // Asks again after the ad. If the puzzle still needs one, the player stays in the popup
        // with the proposals enabled and can try again.
        if (puzzle->IsNeedToWatchAd()) co_return;
    }
    co_await navigation_->Navigate(NavigationRoutes::LobbyPuzzlePreview,
                                   {.parameters = {{NavigationParams::PuzzleId, puzzle->PuzzleLevel->id}}});
    // The navigation can close this popup by itself; the token tells whether that has happened, so
    // Close is not called a second time.
    if (!lifetime.IsCancelled()) Close();
}

void LobbyPuzzleImprovePresenter::OnCompleted() {
    // Empty when the popup was opened with a ready ImproveInfo; there is then no lobby puzzle to
    // report.
    if (puzzleId_.empty()) return;
    analytics_->SendEvent(AnalyticEventNames::PictureCompletedPopup, PuzzleParameters());
    // Only a player still being guided is shown the way on; one who has been guided stays so.
    if (globalLobbyTutorialModel_->IsLobbyTutorialPassed()) return;
    // The hand is tied to the continue button's node and to the token, so it does not outlast the
    // popup.
    globalLobbyTutorialModel_->UpdateStepAndSendEvent(LobbyTutorialStep::ImproveContinue, PopupView()->ContinueRect(),
                                                      ContinueHandSortOrder, {}, lifetime_.Token());
}

void LobbyPuzzleImprovePresenter::OnContinue() const {
    if (puzzleId_.empty()) return;
    namespace names = AnalyticParametersNames;
    analytics_->SendEvent(
        AnalyticEventNames::ContinuePlayPopup,
        {{names::PuzzleId, puzzleId_}, {names::PuzzleType, AnalyticParameterValues::GetPuzzleType()}});
}

void LobbyPuzzleImprovePresenter::PlayStepSound(int step) const {
    // The steps come from the clip events of the view's animator. Steps other than 1 and 2 make no
    // sound.
    if (step == 1) audioManager_->PlaySound(AudioParams::ImprovePictureCompleted);
    if (step == 2) audioManager_->PlaySound(AudioParams::Popup);
}

void LobbyPuzzleImprovePresenter::PlayImproveSound() const {
    audioManager_->PlaySound(AudioParams::Improve);
}

void LobbyPuzzleImprovePresenter::OpenSettings() const {
    audioManager_->PlaySound(AudioParams::Popup);
    // Not awaited: the settings open on the top layer while this popup stays open beneath them and
    // its improvement goes on.
    navigation_
        ->Navigate(NavigationRoutes::SettingPopup,
                   {.parameters = {{NavigationParams::SceneName, SceneType::Lobby}}, .popupLayer = PopupLayer::Top})
        .Detach();
}

}  // namespace quillon
