/*
 * Passes the controls' events on as the view's own, fits the card to its rows and plays the
 * closing animation. `Close` raises `OnCloseClicked` at once and `OnCloseAnimationStarted` after
 * it; `OnClose` follows when the animation has ended.
 */
#include "game/Lobby/src/Feature/Settings/SettingPopupView.h"

#include <cmath>

#include "engine/tasks/Waits.h"

namespace quillon {

void SettingPopupView::Initialize(bool isSoundOn, bool isMusicOn, bool showGoToLobby) const {
    parts_.soundBtn->SetOn(isSoundOn);
    parts_.musicBtn->SetOn(isMusicOn);
    parts_.goToLobbyElement->SetActive(showGoToLobby);
}

void SettingPopupView::ForceRebuild() const {
    const Node& lastRow = *parts_.goToLobbyElement;
    // Measured from the full size stored in `Awake`, not the current one, so repeated calls do not
    // shrink the card further.
    parts_.rect->SetSize(fullSize_ - Vec2(0, lastRow.IsActive() ? 0 : lastRow.Size().y));
}

Task<> SettingPopupView::AnimateCloseAsync() {
    SetTrackDeviceButton(false);
    Unsubscribe();
    Animator& animator = *parts_.popUpAnimator;
    animator.SetTrigger(CloseTrigger);
    // The speed is a divisor and must not be zero. A state of 0.5 s at speed 1.5 lasts 333.3 ms,
    // and the wait is cut to 333 whole milliseconds.
    const Seconds length = animator.StateLength() / animator.GetFloat(SpeedFloat);
    co_await Delay(std::trunc(length / 1ms) * 1ms);
}

void SettingPopupView::Subscribe() {
    PopupBackgroundClosable::Subscribe();
    subscriptions_ += parts_.musicBtn->OnValueChanged.Subscribe([this](bool on) { OnChangeStateMusic.Raise(on); });
    subscriptions_ += parts_.soundBtn->OnValueChanged.Subscribe([this](bool on) { OnChangeStateSound.Raise(on); });
    subscriptions_ += parts_.goToLobbyBtn->OnClick.Subscribe([this] { OnSelectLevelClicked.Raise(); });
    subscriptions_ += parts_.supportBtn->OnClick.Subscribe([this] { OnSupportClicked.Raise(); });
    subscriptions_ += parts_.closeBtn->OnClick.Subscribe([this] { Close(); });
}

void SettingPopupView::Close() {
    OnCloseClicked.Raise();
    CloseAsync().Detach();
}

Task<> SettingPopupView::CloseAsync() {
    OnCloseAnimationStarted.Raise();
    co_await AnimateCloseAsync();
    OnClose.Raise();
}

}  // namespace quillon
