/*
 * Flies the won piece to its place and then closes the popup. AfterSpawn starts the flight without
 * waiting for it, and BeforeClose stops the animation, which matters when the popup is closed
 * early.
 */
#include "game/Lobby/src/Feature/Rewards/LobbyLevelCompletePopupPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Lobby/src/Feature/Rewards/LevelCompletePopupData.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

void LobbyLevelCompletePopupPresenter::AfterSpawn() {
    // Without data there is nothing to fly, so the popup closes unplayed.
    if (!GetAllRouteParameters().contains(NavigationParams::Parameters)) return Close();
    PlayAndCloseAsync(GetRouteParameter<LevelCompletePopupData>(NavigationParams::Parameters)).Detach();
}

// Takes the data by value, because the detached coroutine outlives the call that started it.
Task<> LobbyLevelCompletePopupPresenter::PlayAndCloseAsync(LevelCompletePopupData data) {
    co_await PopupView()->ScriptableAnimation().RunAnimationAsync({
        .overridenPropertiesKeys = {{"endMove",
                                     steps::BezierPathConfig{.OverridenEndPathVectorPoint = data.LevelPosition}},
                                    {"endSize", steps::SizeConfig{data.Size}}},
        .callbacks = {{"flyCompleteSound",
                       [audio = audioManager_] { audio->PlaySound(AudioParams::FlightPieceOfPicture); }}},
        .itemSprite = data.LevelSprite,
    });
    Close();
}

Task<> LobbyLevelCompletePopupPresenter::BeforeClose() {
    if (PopupView()) PopupView()->ScriptableAnimation().StopAnimation(true);
    return {};
}

}  // namespace quillon
