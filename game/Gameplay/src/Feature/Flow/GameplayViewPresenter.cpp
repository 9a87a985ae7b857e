/*
 * Carries an ordinary level from its route parameters back to the lobby, adding profile records,
 * analytics and interstitial ads to the base flow. OpenLevelAsync awaits the base set-up and
 * StartGame, and the overridden hooks fill in the steps between. A win and the leave action of the
 * settings both end in GoToLobbyAsync, where a flag lets only the first through. Steps that follow
 * a long wait check the level token, since the screen may have closed meanwhile.
 */
#include "game/Gameplay/src/Feature/Flow/GameplayViewPresenter.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Flow/GameFinishListenerService.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelView.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Navigation/src/Infrastructure/Routes/SceneType.h"

namespace quillon {
namespace {

constexpr auto StartPlacement = "start_level";
constexpr auto WinPlacement = "GameWin";

}  // namespace

Task<> GameplayViewPresenter::AfterInit() {
    try {
        co_await OpenLevelAsync();
    } catch (...) {
        // A cancelled token means the screen is closing already, so the exception goes on and no
        // trip to the lobby is started from here.
        if (LevelToken().IsCancelled()) throw;
        log::Exception();
        Close();
        // The curtain that brought the level is still down, so a second one would be skipped.
        navigation_->Navigate(NavigationRoutes::LobbyScene).Detach();
    }
}

Task<> GameplayViewPresenter::OpenLevelAsync() {
    co_await BaseGameplayViewPresenter::AfterInit();
    co_await StartGame(GetRouteParameter<std::string>(NavigationParams::PuzzleId),
                       GetRouteParameter<std::string>(NavigationParams::LevelId),
                       GetRouteParameter<int>(NavigationParams::Difficulty),
                       GetRouteParameter<int>(NavigationParams::TotalPuzzleLevelsCount));
    // What follows is reached only when StartGame has ended without an exception, so a level that
    // fails to start is neither counted as a launch nor marked as played.
    co_await EndOfFrame(LevelToken());
    if (const auto puzzle = puzzleCollection_->GetItemById(PuzzleId())) finalImagePreloadManager_->PreloadAsync(puzzle);
    IncreaseNumberOfLaunches();
    SetPuzzleAsStarted();
}

void GameplayViewPresenter::ApplyProgression() {
    progressionApplicator_->ApplyProgression();
    for (const auto& [colorIndex, pieces] : services_.gameTableModel->Polyominoes()) {
        // Applied progress may already fill a colour, so the check comes after it and tells the
        // colour model which colours are complete.
        if (services_.gameTableModel->IsAllPoliesPlaced(colorIndex))
            services_.colorModel->CompleteColor(colorIndex, false);
    }
}

Task<> GameplayViewPresenter::RunGame() {
    gameplayAnalyticSender_->Initialize(PuzzleId(), services_.gameStateModel->levelId);
    UpdateGameDate();
    // This entry has to be counted before RunGame: a total of 1 is a first start, while 2 sends
    // the continued event and shows no ad.
    const bool firstStart = services_.actionsDispatcher->TotalLevelEntries() == 1;
    // Decided once and kept, so that the started event reports the same choice that the ad below
    // follows.
    const bool showAd = firstStart && CanShowAd() && adsSettings_->IsInterBeforeLevelStartAvailable();
    const LevelReport level = Report();
    if (firstStart) {
        gameplayAnalyticSender_->SendPuzzleStartedEvent(level.levelNumber, level.levelsCount, showAd);
    } else {
        gameplayAnalyticSender_->SendPuzzleContinuedEvent(level);
    }
    if (showAd) co_await adInterstitialController_->ShowInterstitial(StartPlacement, false);
    // The screen may close during the ad. Without this check the base would start music and entry
    // for a closed level.
    LevelToken().ThrowIfCancelled();
    co_await BaseGameplayViewPresenter::RunGame();
}

void GameplayViewPresenter::UpdateGameDate() const {
    GenericData data = services_.userProfile->GetGenericData();
    // The edit is made on a local copy and reaches the profile only through SetGenericData.
    data.generalAnalyticData.lastLevelOpenUnix = TimestampHelper::ToUnixTimestamp(unbiasedTime_->UtcNow());
    services_.userProfile->SetGenericData(data);
}

void GameplayViewPresenter::IncreaseNumberOfLaunches() const {
    GenericData data = services_.userProfile->GetGenericData();
    ++data.levelLaunches;
    services_.userProfile->SetGenericData(data);
}

void GameplayViewPresenter::SetPuzzleAsStarted() const {
    auto progression = services_.userProfile->GetGenericPuzzlesProgression();
    auto puzzle = LevelProgressHelper::GetPuzzleProgress(progression, PuzzleId());
    // Local time from the ordinary clock, unlike lastLevelOpenUnix, which takes UTC from the
    // unbiased one.
    puzzle.lastPlayUnix = TimestampHelper::ToUnixTimestamp(clock_->LocalNow());
    // The puzzle is a copy, so it is put back into the progression before the whole progression is
    // stored.
    LevelProgressHelper::SetPuzzleProgress(progression, puzzle);
    services_.userProfile->SetGenericPuzzlesProgression(progression);
}

void GameplayViewPresenter::OnGameFinishSequenceStarted() {
    // Or losing the focus during the celebration would save that as play time.
    timeCounter_->Dispose();
    SendAnalytics();
    BaseGameplayViewPresenter::OnGameFinishSequenceStarted();
}

void GameplayViewPresenter::SendAnalytics() const {
    // The playtime is brought up to date before any of the completion events go out.
    services_.actionsDispatcher->UpdatePuzzleLevelPlaytime();
    gameplayAnalyticSender_->SendLevelCompletedEvent(Report(), CanShowAd());
    UpdatePuzzleCompleteTime();
    gameplayAnalyticSender_->SendAnalyticsLevelComplete();
}

void GameplayViewPresenter::UpdatePuzzleCompleteTime() const {
    const PuzzleProgress progress = GetPuzzleProgress();
    const auto puzzle = puzzleCollection_->GetItemById(PuzzleId());
    // Goes on only when the progress holds an entry for each level: 8 entries in a puzzle of 9
    // levels send nothing. An unknown puzzle stops here as well.
    if (!puzzle || std::ssize(progress.partLevelProgress) != puzzle->levelsCount) return;
    services_.actionsDispatcher->UpdatePuzzleCompleteTime();
    gameplayAnalyticSender_->SendPuzzleCompleteAnalytics(progress, services_.gameStateModel->totalLevelsCount);
}

Task<> GameplayViewPresenter::ShowSettingsAsync() {
    timeCounter_->PauseTimer();
    // The action shares ownership of the presenter, so it can still be called after the screen has
    // closed. LeaveUnfinished checks the token for that case.
    const std::function<void()> leave = [self = SharedFrom(this)] { self->LeaveUnfinished(); };
    co_await navigation_->Navigate(
        NavigationRoutes::SettingPopup,
        {.parameters = {{NavigationParams::SceneName, SceneType::Gameplay}, {NavigationParams::Action, leave}},
         .popupLayer = PopupLayer::Top});
}

void GameplayViewPresenter::OnNavigationWindowClosed(const Route& route) {
    // Resumes the timer that ShowSettingsAsync paused, but not once the way to the lobby has
    // begun. The counter is null until StartGame has created it.
    if (route == NavigationRoutes::SettingPopup && timeCounter_ && !isRegistredToGoToLobby_)
        timeCounter_->ContinueTimer();
}

void GameplayViewPresenter::LeaveUnfinished() {
    if (LevelToken().IsCancelled()) return;
    services_.actionsDispatcher->UpdatePuzzleLevelPlaytime();
    gameplayAnalyticSender_->SendPuzzlePausedEvent(Report());
    GoToLobbyAsync().Detach();
}

Task<> GameplayViewPresenter::GoToLobbyAsync() {
    // A hint's piece may win the level beneath the settings, from which the player leaves as well.
    if (std::exchange(isRegistredToGoToLobby_, true)) co_return;
    co_await PlayExitAsync();
    const GameStateModel& state = *services_.gameStateModel;
    // The state is read after the exit animation, so a win reached during it counts. Leaving an
    // unfinished level shows no ad.
    if (state.State.Value() == GameState::Win && CanShowAd())
        co_await adInterstitialController_->ShowInterstitial(WinPlacement, false);
    LevelToken().ThrowIfCancelled();
    loadingPopupService_->StartDownloadScene(
        NavigationRoutes::LobbyScene,
        {{NavigationParams::PuzzleId, state.puzzleId}, {NavigationParams::LevelId, state.levelId}});
}

void GameplayViewPresenter::Subscribe() {
    BaseGameplayViewPresenter::Subscribe();
    subscriptions_ += PopupView()->GetBottomPanelView()->GetSettingsButtonView().OnSettingsClicked.Subscribe(
        [this] { ShowSettingsAsync().Detach(); });
    // Takes the same path as a real win, so the state check in FinishGameAsync ignores it unless
    // the level is being played.
    subscriptions_ += debugPanelProvider_->OnCheatWin.Subscribe(
        [this] { services_.gameFinishListenerService->FinishGameAsync().Detach(); });
}

void GameplayViewPresenter::ClearGame() {
    BaseGameplayViewPresenter::ClearGame();
    // ClearGame also follows a start that broke off early, so both objects may be disposed of
    // before ApplyProgression or RunGame has used them.
    progressionApplicator_->Dispose();
    gameplayAnalyticSender_->Dispose();
}

bool GameplayViewPresenter::IsAdAllowedBySettings() const {
    // RunGame asks this too, through CanShowAd, so the ad before a level also depends on these
    // completion settings.
    return IsAllLevelsComplete() ? adsSettings_->IsInterAfterCompletionLastAvailable()
                                 : adsSettings_->IsIntersAfterCompletionNotLastAvailable();
}

bool GameplayViewPresenter::IsAllLevelsComplete() const {
    const auto puzzle = puzzleCollection_->GetItemById(PuzzleId());
    // With 9 levels and 8 complete this is false, and the setting for levels before the last
    // applies. An unknown puzzle counts as not complete.
    return puzzle && std::ranges::count(GetPuzzleProgress().partLevelProgress, true,
                                        &PuzzleLevelProgress::isComplete) == puzzle->levelsCount;
}

PuzzleProgress GameplayViewPresenter::GetPuzzleProgress() const {
    return LevelProgressHelper::GetPuzzleProgress(services_.userProfile->GetGenericPuzzlesProgression(), PuzzleId());
}

LevelReport GameplayViewPresenter::Report() const {
    return {.levelNumber = services_.gameStateModel->levelNumber,
            .usedHintCount = services_.hintModel->UsedHintCount(),
            .totalMinActions = totalMinActions_,
            .levelsCount = services_.gameStateModel->totalLevelsCount};
}

}  // namespace quillon
