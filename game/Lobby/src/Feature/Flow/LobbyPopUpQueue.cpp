/*
 * Chains popup sequences, each waiting for the one before, and repeats the passes of a sequence
 * while new levels are reached.
 */
#include "game/Lobby/src/Feature/Flow/LobbyPopUpQueue.h"

#include "engine/core/Log.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"

namespace quillon {

Task<> LobbyPopUpQueue::PlayAfter(Task<> earlier, StepsOfPass stepsOfPass, CancellationToken token) {
    // Waits for the earlier sequence to end; its cancellation does not carry over to this one.
    co_await WasCancelled(earlier);
    token.ThrowIfCancelled();
    try {
        for (bool isFirstPass = true; isFirstPass || lobbyProgressModel_->IsNewLevelReached(); isFirstPass = false) {
            co_await PlayPass(stepsOfPass(isFirstPass), token);
            co_await NextFrame(token);
        }
    } catch (const OperationCancelled&) {
        // Throws only if this sequence's own token was cancelled; a step that cancelled itself
        // just ends the sequence quietly.
        token.ThrowIfCancelled();
    } catch (const std::exception& error) {
        log::Error("The lobby's popups have stopped: {}", error.what());
    }
}

Task<> LobbyPopUpQueue::PlayPass(Steps steps, CancellationToken token) {
    for (const auto& step : steps) {
        co_await step->TryShowPupUpAnimationAsync(token);
        token.ThrowIfCancelled();
    }
    if (lobbyProgressModel_->IsNewLevelReached()) lobbyJourneyModel_->SetNextLevel();
}

}  // namespace quillon
