#pragma once

#include "game/Gameplay/src/Feature/Actions/TimeCounter.h"
#include "game/Gameplay/src/Feature/Flow/GameplayServices.h"
#include "game/Gameplay/src/Infrastructure/Animation/IEntryExitAnimated.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"

namespace quillon {

class IColorProgressionHandler;

/// Takes a level from its ids to a running board, and clears it away when the screen closes. `T` is one of the two
/// kinds of `BaseGameplayView`. A derived presenter's `AfterInit` awaits this one's, and then `StartGame`.
template <class T>
class BaseGameplayViewPresenter : public PopupPresenter<T> {
protected:
    BaseGameplayViewPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner, GameplayServices services)
        : PopupPresenter<T>(std::move(popupsViewsSpawner)), services_(std::move(services)) {}

    using PopupPresenter<T>::PopupView;

    Task<> AfterInit() override;
    Task<> AfterClose() override;

    virtual bool SaveActionsToProfile() const = 0;
    virtual bool ShufflePolies() const = 0;
    /// The board has its pieces, and no colour is selected yet.
    virtual void ApplyProgression() = 0;
    /// The level is in play: starts the music and the entry.
    virtual Task<> RunGame();
    virtual void OnGameFinishSequenceStarted();
    virtual void OnGameFinished() = 0;
    virtual void OnNavigationWindowClosed(const Route&) {}
    /// An override calls this one, and adds its own to `subscriptions_`.
    virtual void Subscribe();
    /// Called once, however far the start came.
    virtual void ClearGame();

    /// Ends when `RunGame` has begun, and as cancelled when the screen closes before that.
    Task<> StartGame(std::string puzzleId, std::string levelId, int difficulty, int totalLevelsCount);
    Task<> PlayExitAsync() const;
    /// Cancelled when the screen closes.
    CancellationToken LevelToken() const { return cancellationTokenSource_.Token(); }

    GameplayServices services_;
    /// From `StartGame` on.
    std::shared_ptr<TimeCounter> timeCounter_;
    int totalMinActions_ = 0;
    Subscriptions subscriptions_;

private:
    std::shared_ptr<IColorProgressionHandler> ChooseColorProgression() const;
    std::shared_ptr<const LevelData> GetConfigString(const std::string& levelId);
    Task<> InitializeGameAsync(std::shared_ptr<const LevelData> level);
    Task<> RunAsync();
    void SetupSound() const;
    std::vector<EntryAnimationDelayData> GetAnimatedEntryUI() const;

    CancellationSource cancellationTokenSource_;
    std::shared_ptr<IColorProgressionHandler> colorProgressionHandler_;
};

}  // namespace quillon
