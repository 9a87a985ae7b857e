/*
 * Runs the popup that presents a newly given puzzle, from fly-in to collection. AfterSpawn reads
 * the puzzle, readies the view and starts the fly-in, whose "showAnimation" moment unlocks the
 * collect button. The click locks it again and plays the collect animation, after which the popup
 * closes. BeforeClose stops whatever is still playing.
 */
#include "game/Lobby/src/Feature/NewPuzzles/LobbyReceiveNewPuzzlePopupPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleLevel.h"

namespace quillon {

void LobbyReceiveNewPuzzlePopupPresenter::AfterSpawn() {
    collected_ = PopupView()->OnCollectButtonClicked.Subscribe(
        this, &LobbyReceiveNewPuzzlePopupPresenter::OnCollectButtonClicked);
    const auto parameters = GetRouteParameter<ReceiveNewPuzzleParameters>(NavigationParams::Parameters);
    puzzle_ = parameters.PuzzleData;
    // Leaves before Initialize, so the view relays no clicks and the code below, which reads
    // puzzle_ unchecked, is not reached.
    if (!puzzle_) return Close();

    SendPuzzleReceivePopupAnalytics(true);
    // Must come before the fly-in: it locks the button that "showAnimation" later unlocks.
    PopupView()->Initialize();
    audioManager_->PlaySound(AudioParams::PictureCompleted);
    RunScriptableStartAnimationAsync(parameters.RewardPosition).Detach();
}

Task<> LobbyReceiveNewPuzzlePopupPresenter::RunScriptableStartAnimationAsync(std::optional<Vec2> startPosition) {
    AnimationRun run{.callbacks = {{"showAnimation", [view = PopupView()] { view->SetButtonInteractable(true); }}},
                     .itemSprite = puzzle_->PixelatedSprite,
                     .destroyOnComplete = false};
    // The key must match the one on the path step in FlyInSteps. Without a position, the path
    // keeps the start set in the template.
    if (startPosition)
        run.overridenPropertiesKeys["startMove"] =
            steps::BezierPathConfig{.OverridenStartPathVectorPoint = startPosition};
    co_await PopupView()->StartAnimation().RunAnimationAsync(std::move(run));
}

void LobbyReceiveNewPuzzlePopupPresenter::OnCollectButtonClicked() {
    // Locked first, so that a second tap cannot send the event twice or start a second flight.
    PopupView()->SetButtonInteractable(false);
    SendPuzzleReceivePopupAnalytics(false);
    RunAnimationAndCloseAsync().Detach();
}

Task<> LobbyReceiveNewPuzzlePopupPresenter::RunAnimationAndCloseAsync() {
    co_await RunScriptableEndAnimationAsync();
    Close();
}

Task<> LobbyReceiveNewPuzzlePopupPresenter::RunScriptableEndAnimationAsync() {
    const Handle<LobbyReceiveNewPuzzlePopupView> view = PopupView();
    // The fly-in may still be running: the button unlocks at 0.9 s, but the glow turns until 3.2
    // s. So the old thumbnail is stopped from within this animation, as the new one takes its
    // place.
    co_await view->EndAnimation().RunAnimationAsync(
        {.callbacks = {{"destroyPrevAnimation", [view] { view->StartAnimation().StopAnimation(true); }},
                       {"collectAnimation", [view] { view->PopupAnimation().SetTrigger("collect"); }}},
         .itemSprite = puzzle_->PixelatedSprite});
}

void LobbyReceiveNewPuzzlePopupPresenter::SendPuzzleReceivePopupAnalytics(bool isPopupJustOpened) const {
    namespace names = AnalyticParametersNames;
    const PuzzleLevel& puzzle = *puzzle_->PuzzleLevel;
    analytics_->SendEvent(
        isPopupJustOpened ? AnalyticEventNames::PuzzleReceivePopupShown : AnalyticEventNames::PuzzleReceivePopupCollect,
        {{names::PuzzleId, puzzle.id},
         {names::PuzzleType, AnalyticParameterValues::GetPuzzleType()},
         {names::Difficulty, puzzle.difficulty},
         {names::TotalPuzzleLevels, puzzle.levelsCount}});
}

Task<> LobbyReceiveNewPuzzlePopupPresenter::BeforeClose() {
    collected_.Reset();
    // The popup can close without a view, and then there is nothing to stop.
    if (PopupView()) {
        PopupView()->StartAnimation().StopAnimation(true);
        PopupView()->EndAnimation().StopAnimation(true);
    }
    return {};
}

}  // namespace quillon
