/*
 * Runs the settings popup: it fills the view from the profile, then turns the view's events into
 * saved settings, audio state, analytics, a support mail or the way out of a level. Handlers are
 * attached once the view is filled and dropped after the popup closes. On a normal close the view
 * plays its own animation and reports the end of it; on leaving a level the presenter awaits that
 * animation itself.
 */
#include "game/Lobby/src/Feature/Settings/SettingPopupPresenter.h"

#include <boost/algorithm/string/replace.hpp>

#include "engine/net/Url.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/SceneType.h"

namespace quillon {

SettingPopupPresenter::SettingPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                             std::shared_ptr<IUserProfile> userProfile,
                                             std::shared_ptr<IAudioManager> audioManager,
                                             std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
                                             std::shared_ptr<IApplication> application,
                                             std::shared_ptr<ServiceAddresses> addresses)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      userProfile_(std::move(userProfile)),
      audioManager_(std::move(audioManager)),
      globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)),
      application_(std::move(application)),
      addresses_(std::move(addresses)) {}

void SettingPopupPresenter::AfterSpawn() {
    audioManager_->PlaySound(AudioParams::Popup);
    // A route without a scene name counts as the lobby, and the button that leads there stays
    // hidden.
    const bool inLevel = GetRouteParameter(NavigationParams::SceneName, SceneType::Lobby) == SceneType::Gameplay;
    const SettingsData settings = userProfile_->GetSettingsData();
    // Sound comes before music in this call. Both are plain flags, so swapping them would still
    // compile.
    PopupView()->Initialize(settings.isSoundsOn, settings.isMusicOn,
                            inLevel && globalLobbyTutorialModel_->IsLobbyTutorialPassed());
    Subscribe();
    // Must follow `Initialize`, since the card's height depends on whether the lobby row shows.
    PopupView()->ForceRebuild();
    analytics_->SendEvent(AnalyticEventNames::SettingsPopupShown);
}

Task<> SettingPopupPresenter::AfterClose() {
    subscriptions_.Clear();
    return {};
}

void SettingPopupPresenter::Subscribe() {
    SettingPopupView& view = *PopupView();
    subscriptions_ += view.OnChangeStateMusic.Subscribe(this, &SettingPopupPresenter::SwitchMusic);
    subscriptions_ += view.OnChangeStateSound.Subscribe(this, &SettingPopupPresenter::SwitchSound);
    // Raised when the closing animation is over, so the popup can go at once.
    subscriptions_ += view.OnClose.Subscribe([this] { Close(); });
    subscriptions_ += view.OnSupportClicked.Subscribe(this, &SettingPopupPresenter::WriteToSupport);
    subscriptions_ += view.OnSelectLevelClicked.Subscribe([this] { LeaveAsync().Detach(); });
    subscriptions_ += view.OnCloseClicked.Subscribe([this] { audioManager_->PlaySound(AudioParams::Popup); });
}

void SettingPopupPresenter::SwitchMusic(bool on) const {
    audioManager_->PlaySound(AudioParams::Tap);
    // The settings are written as a whole, so the other switch is read back from the profile; left
    // out, it would be saved with its default.
    userProfile_->SetSettingsData({.isMusicOn = on, .isSoundsOn = userProfile_->GetSettingsData().isSoundsOn});
    audioManager_->SetMusicOn(on);
    analytics_->SetUserProperty(AnalyticUserProperties::IsMusicOn, on);
}

void SettingPopupPresenter::SwitchSound(bool on) const {
    // Played before the new state is applied, so this tap still falls under the old sound setting.
    audioManager_->PlaySound(AudioParams::Tap);
    userProfile_->SetSettingsData({.isMusicOn = userProfile_->GetSettingsData().isMusicOn, .isSoundsOn = on});
    audioManager_->SetSoundSfxOn(on);
    analytics_->SetUserProperty(AnalyticUserProperties::IsSoundOn, on);
}

// The plus is escaped by hand in the address, so "help+game" becomes "help%2Bgame", while subject
// and body are encoded in full. Without a user id the mail still opens, with nothing after "User
// ID".
void SettingPopupPresenter::WriteToSupport() const {
    const std::string id = userProfile_->UserId().value_or("");
    // Some mail programs read a plus sign as a space.
    const std::string address = boost::replace_all_copy(addresses_->supportEmail, "+", "%2B");
    application_->OpenUrl("mailto:" + address + "?subject=" + PercentEncode("Support User ID " + id) +
                          "&body=" + PercentEncode("User ID " + id));
    audioManager_->PlaySound(AudioParams::Tap);
}

/// The popup stays open, unseen, until the change of scene closes it.
Task<> SettingPopupPresenter::LeaveAsync() {
    co_await PopupView()->AnimateCloseAsync();
    // Checked before the call, as calling an empty `std::function` throws.
    if (const auto leave = GetRouteParameter<std::function<void()>>(NavigationParams::Action)) leave();
}

}  // namespace quillon
