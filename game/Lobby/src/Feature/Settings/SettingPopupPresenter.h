/*
 * Ties the settings popup's view to the profile, the audio manager and the application. The
 * overrides serve the popup base: `AfterSpawn` fills the view and subscribes to it, and
 * `AfterClose` drops the subscriptions. In between, the private handlers answer the view's events.
 */
#pragma once

#include "engine/shell/IApplication.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Feature/Settings/SettingPopupView.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

/// Takes the `SceneType` that opens it under "SceneName" and, from a level, a `std::function<void()>` under "Action",
/// which leaves for the lobby.
class SettingPopupPresenter final : public PopupPresenter<SettingPopupView> {
public:
    // The spawner goes on to the base class; the other services are kept here.
    SettingPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                          std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IAudioManager> audioManager,
                          std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
                          std::shared_ptr<IApplication> application, std::shared_ptr<ServiceAddresses> addresses);

private:
    std::string PopupViewPrefabKey() const override { return SettingPopupView::Key; }
    void AfterSpawn() override;
    Task<> AfterClose() override;

    void Subscribe();
    void SwitchMusic(bool on) const;
    void SwitchSound(bool on) const;
    void WriteToSupport() const;
    // Ends after the closing animation and the route's action, without closing the popup itself.
    Task<> LeaveAsync();

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    std::shared_ptr<IApplication> application_;
    std::shared_ptr<ServiceAddresses> addresses_;
    // These callbacks point back to the presenter. `Subscribe` fills the list, and `AfterClose`
    // empties it.
    Subscriptions subscriptions_;
};

}  // namespace quillon
