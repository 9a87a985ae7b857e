#pragma once

#include "engine/assets/Resources.h"
#include "game/Gameplay/src/Feature/Flow/BaseGameplayViewPresenter.h"
#include "game/Gameplay/src/Feature/Tutorial/GameplayTutorialProgressHandlerService.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {

/// The first run's level. Nothing of it is saved but that it was won; its picture is then improved, and the lobby
/// opens.
class TutorialGameplayPresenter final : public BaseGameplayViewPresenter<TutorialBaseGameplayView> {
public:
    TutorialGameplayPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                              const std::shared_ptr<GameplayServices>& services,
                              std::shared_ptr<GameplayTutorialProgressHandlerService> gameplayTutorialProgressHandler,
                              std::shared_ptr<IBoosterManager> boosterManager, std::shared_ptr<Resources> resources)
        : BaseGameplayViewPresenter(std::move(popupsViewsSpawner), *services),
          gameplayTutorialProgressHandler_(std::move(gameplayTutorialProgressHandler)),
          boosterManager_(std::move(boosterManager)),
          resources_(std::move(resources)) {}

private:
    std::string PopupViewPrefabKey() const override { return TutorialBaseGameplayView::Key; }
    bool SaveActionsToProfile() const override { return false; }
    bool ShufflePolies() const override { return false; }

    Task<> AfterInit() override;
    void ApplyProgression() override {}
    void OnGameFinishSequenceStarted() override;
    void OnGameFinished() override { FinishTutorialAsync().Detach(); }
    void ClearGame() override;

    void SetTutorialCompleted() const;
    /// The start balance first, under its grant: a game stopped before the tutorial's end reached the save plays the
    /// tutorial again, and must not give the hints again, nor forget them.
    Task<> CompleteTutorialAsync();
    Task<> FinishTutorialAsync();
    void NavigateToLobby() const;

    std::shared_ptr<GameplayTutorialProgressHandlerService> gameplayTutorialProgressHandler_;
    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<Resources> resources_;
};

}  // namespace quillon
