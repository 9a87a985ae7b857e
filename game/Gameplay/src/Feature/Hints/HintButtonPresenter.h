/*
 * Declares the presenter that owns what one hint button needs during a level: the booster state,
 * the chosen highlighter, the idle timer and the subscriptions. Initialize comes first, then
 * InitializeStateControllerAsync, and Dispose ends both. Two cancellation sources split the work
 * by lifetime, one for the whole level and one for a single run of the light.
 */
#pragma once

#include <memory>

#include "game/Gameplay/src/Feature/Actions/TimeCounter.h"
#include "game/Gameplay/src/Feature/Boosters/BoosterStateController.h"
#include "game/Gameplay/src/Feature/Hints/BaseHintOutlineHighlighterService.h"
#include "game/Gameplay/src/Feature/Hints/HintButtonView.h"
#include "game/Gameplay/src/Feature/Hints/IHintButtonPresenter.h"

namespace quillon {

class IAudioManager;
class IInputDispatcher;
class INavigation;
class Random;

/// Sells a hint for each press, and lights the button up when the player seems stuck. Serves one level.
class HintButtonPresenter final : public IHintButtonPresenter<HintButtonView>, public TaskOwner {
public:
    // The light can come on up to this much later than the idle threshold.
    static constexpr Seconds IdleDelay = 100ms;

    HintButtonPresenter(std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IBoosterManager> boosterManager,
                        std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker,
                        std::shared_ptr<IAdRewardedController> adRewardedController,
                        std::shared_ptr<HintModel> hintModel, std::shared_ptr<IAnalytics> analytics,
                        std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager,
                        std::shared_ptr<AdsSettings> adsSettings, std::shared_ptr<IAudioManager> audioManager,
                        std::shared_ptr<GameSettings> gameSettings, std::shared_ptr<IInputDispatcher> inputDispatcher,
                        std::shared_ptr<INavigation> navigation, std::shared_ptr<GameTableModel> gameTableModel,
                        std::shared_ptr<IBoosterHandlerService> boosterHandlerService, std::shared_ptr<Random> random);

    void Initialize(HintButtonView& view, Handle<IHintOutlineHolderView> hintOutlineHolderView) override;
    // Needs the view from Initialize, which it uses without a check when the boosters are not
    // synchronised yet.
    Task<> InitializeStateControllerAsync(CancellationToken token) override;
    void Dispose() override;

private:
    void Subscribe();
    Task<> InitializeStateAsync(CancellationToken token);
    void ApplyState() const;
    void OnHintButtonClicked();
    Task<> UseHintAsync(CancellationToken token);
    Task<> RunIdleLoopAsync(CancellationToken token);
    bool IsPlayerStuck() const;
    void ResetHighlightHint();

    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<HintModel> hintModel_;
    // Has to stay declared above stateController_: members are built in declaration order, and the
    // constructor passes this one on to the controller.
    std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IInputDispatcher> inputDispatcher_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<Random> random_;
    BoosterStateController stateController_;
    // Ends the idle loop, a hint in use and a late state initialisation. Dispose cancels it and
    // nothing restarts it.
    CancellationSource lifeTimeCancellationSource_;
    // Null until Initialize, which picks the full or the single variety.
    std::unique_ptr<BaseHintOutlineHighlighterService> highlighter_;
    // Can be empty, before Initialize for one, so ApplyState, the idle loop and ResetHighlightHint
    // test it first.
    Handle<HintButtonView> hintView_;
    // Measures the time since the last tap, opened window or finished light.
    TimeCounter idleTimeCounter_{100ms, false};
    /// Ends the running highlight.
    CancellationSource hintSource_;
    // The handlers capture this, so they must be cleared before the presenter goes away.
    Subscriptions subscriptions_;
};

}  // namespace quillon
