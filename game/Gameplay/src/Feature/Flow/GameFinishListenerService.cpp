/*
 * Turns the completion of the last colour, or a direct call, into a single win. The state check in
 * FinishGameAsync lets a call through only while the level is being played, and setting Win at
 * once turns a later call away. The celebration runs on the view stored by Initialize, which
 * therefore has to come first.
 */
#include "game/Gameplay/src/Feature/Flow/GameFinishListenerService.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/Waits.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Gameplay/src/Feature/Effects/GameFinishView.h"

namespace quillon {

void GameFinishListenerService::Initialize(Handle<BaseGameplayView> view) {
    baseView_ = std::move(view);
    watchingColors_ = colorModel_->OnAllColorsCompleted.Subscribe([this] { FinishGameAsync().Detach(); });
}

Task<> GameFinishListenerService::FinishGameAsync() {
    const CancellationToken token = cancellationTokenSource_.Token();
    if (token.IsCancelled() || gameStateModel_->State.Value() != GameState::Playing) co_return;
    gameStateModel_->State.SetValue(GameState::Win);
    audioManager_->PlaySound(AudioParams::LevelCompleted);
    OnGameFinishSequenceStarted.Raise();
    inputDispatcher_->IsPolyTakeBlocked.SetValue(true);
    baseView_->SwitchBlockerState(true);

    const auto finishView = baseView_->GetGameFinishView();
    const Seconds whole = finishView->DelayInMilliseconds() * 1ms;
    const Seconds shade = std::trunc(baseView_->ShadeTime() / 1ms) * 1ms;
    baseView_->ShowHideShadingAsync(true, token).Detach();
    finishView->ShowParticles();
    // The second shading fade is awaited after this wait, so its time is taken off here: a 2000 ms
    // delay with 300 ms of shading waits 1700 ms. Shading longer than the delay gives zero, not a
    // negative wait.
    co_await Delay(std::max(whole - shade, Seconds(0)), token);
    finishView->HideParticles();
    co_await baseView_->ShowHideShadingAsync(false, token);
    co_await NextFrame(token);

    OnGameFinished.Raise();
    baseView_->SwitchBlockerState(false);
}

void GameFinishListenerService::Clear() {
    cancellationTokenSource_.Cancel();
    watchingColors_.Reset();
}

}  // namespace quillon
