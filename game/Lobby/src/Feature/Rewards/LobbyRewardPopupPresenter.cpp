/*
 * Runs one gift from spawn to close: the route's data goes to the giver, and the giver's answer
 * becomes the popup's result. The coroutine is detached, so its own last line closes the popup.
 */
#include "game/Lobby/src/Feature/Rewards/LobbyRewardPopupPresenter.h"

#include "engine/core/Log.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

void LobbyRewardPopupPresenter::AfterSpawn() {
    GiveAndCloseAsync(GetRouteParameter<LobbyProgressRewardGiverData>(NavigationParams::Parameters)).Detach();
}

Task<> LobbyRewardPopupPresenter::GiveAndCloseAsync(LobbyProgressRewardGiverData data) {
    bool granted = false;
    try {
        granted = co_await lobbyProgressRewardGiver_->Initialize(PopupView(), std::move(data),
                                                                 AnalyticParameterValues::JourneyLevel);
    } catch (const OperationCancelled&) {
        // A cancelled give neither logs an error nor reaches `Close`.
        throw;
    } catch (const std::exception& error) {
        log::Error("The journey's gift could not be given: {}", error.what());
    }
    // Still false if an exception was caught, so an error closes the popup with the same answer as
    // a kept gift.
    Close(granted);
}

Task<> LobbyRewardPopupPresenter::OnClose() {
    if (PopupView()) {
        PopupView()->GiftAnimator().StopAnimation(true);
        PopupView()->RewardAnimator().StopAnimation(true);
        PopupView()->KeptAnimator().StopAnimation(true);
    }
    return PopupPresenter::OnClose();
}

}  // namespace quillon
