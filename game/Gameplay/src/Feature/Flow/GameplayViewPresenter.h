/*
 * Declares the presenter of an ordinary level, which fills the hooks of the base flow with saved
 * progress, ads, analytics and the return to the lobby. The level's ids and state are read from
 * the shared game state model, and saved progress is fetched from the profile when asked for. The
 * one piece of state of its own is the flag that keeps the way to the lobby from being taken
 * twice.
 */
#pragma once

#include "engine/core/Clock.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Gameplay/src/Feature/Flow/BaseGameplayViewPresenter.h"
#include "game/Gameplay/src/Feature/Progress/ProgressionApplicator.h"
#include "game/Gameplay/src/Feature/Screen/ClassicGameplayView.h"
#include "game/Gameplay/src/Infrastructure/Analytics/IGameplayAnalyticSender.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"

namespace quillon {

/// An ordinary level, from the lobby and back to it. It takes "LobbyPuzzleId", "LevelId", "Difficulty" and
/// "TotalPuzzleLevelsCount", and hands the first two back.
class GameplayViewPresenter final : public BaseGameplayViewPresenter<ClassicGameplayView> {
public:
    // The services are copied out of the pointer in the initialiser list, so it must not be null.
    // The objects inside stay shared with whoever else holds them.
    GameplayViewPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                          const std::shared_ptr<GameplayServices>& services,
                          std::shared_ptr<IAdInterstitialController> adInterstitialController,
                          std::shared_ptr<ProgressionApplicator> progressionApplicator,
                          std::shared_ptr<IDebugPanelProvider> debugPanelProvider,
                          std::shared_ptr<ILoadingPopupService> loadingPopupService,
                          std::shared_ptr<FinalImagePreloadManager> finalImagePreloadManager,
                          std::shared_ptr<PuzzleCollection> puzzleCollection,
                          std::shared_ptr<IAdDisplayManager> adDisplayManager, std::shared_ptr<AdsSettings> adsSettings,
                          std::shared_ptr<IGameplayAnalyticSender> gameplayAnalyticSender,
                          std::shared_ptr<IUnbiasedTime> unbiasedTime, std::shared_ptr<IClock> clock)
        : BaseGameplayViewPresenter(std::move(popupsViewsSpawner), *services),
          adInterstitialController_(std::move(adInterstitialController)),
          progressionApplicator_(std::move(progressionApplicator)),
          debugPanelProvider_(std::move(debugPanelProvider)),
          loadingPopupService_(std::move(loadingPopupService)),
          finalImagePreloadManager_(std::move(finalImagePreloadManager)),
          puzzleCollection_(std::move(puzzleCollection)),
          adDisplayManager_(std::move(adDisplayManager)),
          adsSettings_(std::move(adsSettings)),
          gameplayAnalyticSender_(std::move(gameplayAnalyticSender)),
          unbiasedTime_(std::move(unbiasedTime)),
          clock_(std::move(clock)) {}

private:
    // The same key under which the global installer registers the view's template. The two have to
    // agree for the view to be found.
    std::string PopupViewPrefabKey() const override { return ClassicGameplayView::Key; }
    bool SaveActionsToProfile() const override { return true; }
    bool ShufflePolies() const override { return true; }

    /// A level that cannot start gives way to the lobby.
    Task<> AfterInit() override;
    void ApplyProgression() override;
    Task<> RunGame() override;
    void OnGameFinishSequenceStarted() override;
    // Detached, because the finish event does not wait for its listeners' tasks. GoToLobbyAsync
    // does nothing if the player is already leaving.
    void OnGameFinished() override { GoToLobbyAsync().Detach(); }
    void OnNavigationWindowClosed(const Route& route) override;
    void Subscribe() override;
    void ClearGame() override;

    // Kept apart from AfterInit so that one try block covers the whole opening, from the base
    // set-up to the profile records.
    Task<> OpenLevelAsync();
    void UpdateGameDate() const;
    void IncreaseNumberOfLaunches() const;
    void SetPuzzleAsStarted() const;
    // Expects the time counter to be disposed of already, as OnGameFinishSequenceStarted does just
    // before.
    void SendAnalytics() const;
    void UpdatePuzzleCompleteTime() const;
    Task<> ShowSettingsAsync();
    // The action handed to the settings popup. It records the playtime and the pause before it
    // starts the exit.
    void LeaveUnfinished();
    Task<> GoToLobbyAsync();

    // Readiness is asked anew at each call and may change between two of them, so a caller that
    // needs one steady answer stores it, as RunGame does.
    bool CanShowAd() const { return adDisplayManager_->IsInterstitialAdReady() && IsAdAllowedBySettings(); }
    bool IsAdAllowedBySettings() const;
    bool IsAllLevelsComplete() const;
    // A reference into the shared model, not a copy: it shows whatever id the model holds at the
    // time of reading.
    const std::string& PuzzleId() const { return services_.gameStateModel->puzzleId; }
    PuzzleProgress GetPuzzleProgress() const;
    // Built afresh at each call, so the hint count is that of the moment the event is sent.
    LevelReport Report() const;

    std::shared_ptr<IAdInterstitialController> adInterstitialController_;
    std::shared_ptr<ProgressionApplicator> progressionApplicator_;
    std::shared_ptr<IDebugPanelProvider> debugPanelProvider_;
    std::shared_ptr<ILoadingPopupService> loadingPopupService_;
    std::shared_ptr<FinalImagePreloadManager> finalImagePreloadManager_;
    std::shared_ptr<PuzzleCollection> puzzleCollection_;
    std::shared_ptr<IAdDisplayManager> adDisplayManager_;
    std::shared_ptr<AdsSettings> adsSettings_;
    std::shared_ptr<IGameplayAnalyticSender> gameplayAnalyticSender_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IClock> clock_;
    // Set by the first GoToLobbyAsync and not reset. That suits a presenter that serves one level,
    // and it is bound as transient for a new one each time.
    bool isRegistredToGoToLobby_ = false;
};

}  // namespace quillon
