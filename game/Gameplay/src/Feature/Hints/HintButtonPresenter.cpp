/*
 * Connects the hint button with the booster stock, the highlighter and an idle timer. A press runs
 * UseHintAsync, which asks the state controller for a hint, has the highlighter outline it and
 * then refreshes the badge through ApplyState. Separately, a polling loop lights the button after
 * a long enough idle time, and taps or opened windows put the light out again. Detached work runs
 * on the lifetime token, which Dispose cancels.
 */
#include "game/Gameplay/src/Feature/Hints/HintButtonPresenter.h"

#include "engine/tasks/Waits.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Gameplay/src/Feature/Hints/HintOutlineHighlighterServices.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"

namespace quillon {

HintButtonPresenter::HintButtonPresenter(
    std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IBoosterManager> boosterManager,
    std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker,
    std::shared_ptr<IAdRewardedController> adRewardedController, std::shared_ptr<HintModel> hintModel,
    std::shared_ptr<IAnalytics> analytics,
    std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager,
    std::shared_ptr<AdsSettings> adsSettings, std::shared_ptr<IAudioManager> audioManager,
    std::shared_ptr<GameSettings> gameSettings, std::shared_ptr<IInputDispatcher> inputDispatcher,
    std::shared_ptr<INavigation> navigation, std::shared_ptr<GameTableModel> gameTableModel,
    std::shared_ptr<IBoosterHandlerService> boosterHandlerService, std::shared_ptr<Random> random)
    : gameStateModel_(std::move(gameStateModel)),
      hintModel_(std::move(hintModel)),
      boosterSynchronizationManager_(std::move(boosterSynchronizationManager)),
      audioManager_(std::move(audioManager)),
      inputDispatcher_(std::move(inputDispatcher)),
      navigation_(std::move(navigation)),
      gameTableModel_(std::move(gameTableModel)),
      random_(std::move(random)),
      stateController_(InventoryItems::BoosterHintID, std::move(boosterManager), std::move(internetConnectionChecker),
                       std::move(adRewardedController), std::move(analytics), boosterSynchronizationManager_,
                       std::move(adsSettings), std::move(gameSettings), std::move(boosterHandlerService)) {}

// The highlighter is picked once here, so a later change of the model's single-hint setting has no
// effect on this presenter. The view is stored before Subscribe, which dereferences it, and the
// idle loop starts last because it runs for as long as the view exists.
void HintButtonPresenter::Initialize(HintButtonView& view, Handle<IHintOutlineHolderView> hintOutlineHolderView) {
    if (hintModel_->IsSingleHintFeatureEnabled()) {
        highlighter_ = std::make_unique<SingleHintOutlineHighlighterService>(gameStateModel_, hintModel_,
                                                                             gameTableModel_, random_);
    } else {
        highlighter_ =
            std::make_unique<FullHintOutlineHighlighterService>(gameStateModel_, hintModel_, gameTableModel_);
    }
    hintView_ = view;
    Subscribe();
    view.AnimatedCanvasGroup().SetAlpha(0);
    highlighter_->Initialize(std::move(hintOutlineHolderView));
    if (view.IsHintHighlightEnabled()) RunIdleLoopAsync(lifeTimeCancellationSource_.Token()).Detach();
}

// When the boosters are already synchronised, the returned task ends once the real state is on the
// button. Otherwise the button shows NotInitialized, the work carries on detached, and the caller
// gets a finished task at once instead of waiting for the synchronisation.
Task<> HintButtonPresenter::InitializeStateControllerAsync(CancellationToken token) {
    if (boosterSynchronizationManager_->IsSynchronized.Value()) return InitializeStateAsync(std::move(token));
    hintView_->SetState(BoosterState::NotInitialized, 0);
    InitializeStateAsync(std::move(token)).Detach();
    return {};
}

// Subscriptions go before the lifetime token is cancelled, so no click or window event can start
// new work during the teardown. The highlighter may be null if Initialize was never called.
void HintButtonPresenter::Dispose() {
    if (highlighter_) highlighter_->Dispose();
    subscriptions_.Clear();
    lifeTimeCancellationSource_.Cancel();
    idleTimeCounter_.Dispose();
    stateController_.Dispose();
}

void HintButtonPresenter::Subscribe() {
    subscriptions_ += hintView_->OnHintButtonClicked.Subscribe(this, &HintButtonPresenter::OnHintButtonClicked);
    subscriptions_ += stateController_.OnAdStateChanged.Subscribe([this] {
        // A refresh is skipped while the tooltip plays. UseHintAsync calls ApplyState once the
        // tooltip has ended, so the new state still reaches the button.
        if (hintView_ && !hintView_->IsAnimating()) ApplyState();
    });
    subscriptions_ += hintModel_->HintButtonVisibility.AddListener(
        [this](bool visible) {
            if (hintView_) hintView_->ShowHide(visible);
            if (visible) ApplyState();
        },
        false);
    subscriptions_ += hintModel_->OnFreeHintStateChanged.Subscribe(
        [this](bool isFree) { stateController_.SetFreeState(isFree).Detach(); });
    subscriptions_ += inputDispatcher_->OnTapped.Subscribe(this, &HintButtonPresenter::ResetHighlightHint);
    // Time spent in a window does not count as idling: the light goes out, the count starts over
    // and stays paused until a window closes.
    subscriptions_ += navigation_->OnOpenWindowHandler.Subscribe([this] {
        ResetHighlightHint();
        idleTimeCounter_.PauseTimer();
    });
    subscriptions_ += navigation_->OnCloseWindowHandler.Subscribe([this] { idleTimeCounter_.ContinueTimer(); });
}

Task<> HintButtonPresenter::InitializeStateAsync(CancellationToken token) {
    // A synchronisation can outlast the level.
    const auto source = CancellationSource::Linked({token, lifeTimeCancellationSource_.Token()});
    co_await stateController_.InitializeAsync(source.Token());
    ApplyState();
}

void HintButtonPresenter::ApplyState() const {
    if (hintView_) hintView_->SetState(stateController_.CurrentBoosterStateType(), stateController_.Count());
}

// A press does nothing while a piece is being moved, or when the current colour has no piece left
// to place, so no hint is spent then.
void HintButtonPresenter::OnHintButtonClicked() {
    if (gameStateModel_->isMovingPoly || gameTableModel_->IsAllPoliesPlaced(gameStateModel_->ColorIndex.Value()))
        return;
    UseHintAsync(lifeTimeCancellationSource_.Token()).Detach();
}

Task<> HintButtonPresenter::UseHintAsync(CancellationToken token) {
    using namespace AnalyticParameterValues;
    // Taken before the await, since using the booster can change the state that the test for an
    // empty stock compares.
    const BoosterState startState = stateController_.CurrentBoosterStateType();
    audioManager_->PlaySound(AudioParams::Tap);
    // Read once, so that the check whether a hint can be used and the outline drawn after the
    // await concern the same colour.
    const int colorIndex = gameStateModel_->ColorIndex.Value();
    const std::string usageLocation = gameStateModel_->isInTutorial ? TutorialLocation : GameplayLocation;

    const StateUseData data =
        co_await stateController_.UseBoosterAsync(usageLocation, hintModel_->CanUseHintForColor(colorIndex), token);
    // The level may have ended during the await. Past this point the code touches the view and the
    // highlighter.
    token.ThrowIfCancelled();

    // True when the stock was the way to pay before and after the press and stands at 0. A stock
    // of 2 gives false, and so does a move from Count to Ad.
    const bool noneLeft =
        startState == BoosterState::Count && data.newState == BoosterState::Count && stateController_.Count() == 0;
    if (data.isSuccess && data.runOnUse) {
        audioManager_->PlaySound(AudioParams::Clue);
        // Detached, so the badge shows the new count without waiting for the fade-in.
        highlighter_->OutlineAsync(colorIndex, true, token).Detach();
    } else if (!data.isSuccess && noneLeft) {
        co_await hintView_->ShowTooltipAsync(token);
    }
    ApplyState();
}

// Looks every IdleDelay whether the player is stuck. While the light plays, the loop waits in
// EnableHintLightAsync, which ends after its loops or when ResetHighlightHint cancels hintSource_.
// The reset that follows restarts the idle count, so with a threshold of 20 s the next light is
// due about 20 s after this one ended.
Task<> HintButtonPresenter::RunIdleLoopAsync(CancellationToken token) {
    idleTimeCounter_.ContinueTimer();
    while (hintView_) {
        if (IsPlayerStuck()) {
            co_await hintView_->EnableHintLightAsync(hintSource_.Restart(token));
            ResetHighlightHint();
        }
        // EnableHintLightAsync swallows cancellation, so it is this delay that ends the loop when
        // the lifetime token is cancelled.
        co_await Delay(IdleDelay, token);
    }
}

// Idle time alone is not enough: once everything of the current colour is outlined, a hint has
// nothing more to show and the button stays dark.
bool HintButtonPresenter::IsPlayerStuck() const {
    return Seconds(idleTimeCounter_.CurrentTime()) > hintView_->IdleTimeToHighlightHint() &&
           !hintModel_->IsAllOutlineEnabled(gameStateModel_->ColorIndex.Value());
}

void HintButtonPresenter::ResetHighlightHint() {
    idleTimeCounter_.ResetTimer();
    if (!hintView_ || !hintView_->IsHintHighlighted()) return;
    // Switched off before the cancel. The cancelled idle loop calls this method again when it
    // resumes, and then leaves at the check above.
    hintView_->DisableHintLight();
    hintSource_.Cancel();
}

}  // namespace quillon
