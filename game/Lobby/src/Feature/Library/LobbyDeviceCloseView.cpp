/*
 * Decides when the back key belongs to the lobby and asks the player before quitting. A press
 * counts only once navigation is set, the base class agrees, the waiting time is over and the
 * lobby or its gallery is the current window. The settings button's click is passed on as the
 * view's own event.
 */
#include "game/Lobby/src/Feature/Library/LobbyDeviceCloseView.h"

#include "engine/shell/IApplication.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Lobby/src/Feature/Library/SettingsButtonHolder.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

void LobbyDeviceCloseView::Awake() {
    if (!parts_.settingsButtonHolder) return;
    settingsRelay_ = parts_.settingsButtonHolder->OnClickSettingMenu.Subscribe([this] { OnClickSettingMenu.Raise(); });
}

void LobbyDeviceCloseView::SetDeviceButtonListening(bool isListening) {
    SetTrackDeviceButton(isListening);
    // Unscaled time keeps running when game time is slowed or paused. Listening switched on at 10
    // s ignores a press at 10.4 s and accepts one from 11 s on.
    if (isListening) startListeningTime_ = FrameLoop::Current().Now(TimeMode::Unscaled) + 1s;
}

void LobbyDeviceCloseView::SetLobbyInteractable(bool interactable) const {
    parts_.canvasGroup->SetBlocksRaycasts(interactable);
}

bool LobbyDeviceCloseView::DeviceButtonActivationConditions() const {
    if (!navigation_ || !BaseDeviceClosableView::DeviceButtonActivationConditions()) return false;
    if (FrameLoop::Current().Now(TimeMode::Unscaled) < startListeningTime_) return false;
    const auto window = navigation_->GetCurrentWindow();
    return window == NavigationRoutes::LobbyScene || window == NavigationRoutes::LobbyGallery;
}

// Needs both `Init` and `Inject` to have run. The popup's answer is a bool, and the game quits
// only on true.
Task<> LobbyDeviceCloseView::AskToQuitAsync() {
    const bool quit = co_await navigation_->NavigateAndWaitForClose<bool>(
        NavigationRoutes::AskPopup,
        {.parameters = {{NavigationParams::AskPopupTitle, (*l12_)["ask_popup/exit_title"]},
                        {NavigationParams::AskPopupQuestion, (*l12_)["ask_popup/exit_question"]}},
         .popupLayer = PopupLayer::Top});
    if (quit) application_->Quit();
}

}  // namespace quillon
