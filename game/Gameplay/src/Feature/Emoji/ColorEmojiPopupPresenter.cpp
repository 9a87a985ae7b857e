/*
 * Passes the route's praise to the view with a sound, and closes the popup when the view reports
 * that its animation has ended.
 */
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiStatus.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

void ColorEmojiPopupPresenter::AfterSpawn() {
    const auto data = GetRouteParameter<ColorCompleteEmojiData>(NavigationParams::Parameters);
    // Without a picture the animation never starts, so its end could not close the popup.
    if (!data.sprite) return Close();

    // Subscribed before Initialize, which starts the animation whose end is awaited.
    playing_ = PopupView()->OnAnimationCompleted.Subscribe([this] { Close(); });
    audioManager_->PlaySound(AudioParams::ColorEmoji);
    PopupView()->Initialize(data.sprite, data.textResult);
}

Task<> ColorEmojiPopupPresenter::BeforeClose() {
    // Stops listening, so that an animation ending during the close does not call Close again.
    playing_.Reset();
    return {};
}

}  // namespace quillon
