#pragma once

#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseDeviceClosableView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class CanvasGroup;
class IApplication;
class IL12;
class INavigation;
class LobbyLibraryView;
class SettingsButtonHolder;

/// The root of the lobby. The back key makes it ask whether to leave the game.
class LobbyDeviceCloseView final : public BaseDeviceClosableView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/LobbyMainMenu";

    struct Parts {
        Handle<CanvasGroup> canvasGroup;
        Handle<LobbyLibraryView> lobbyLibraryView;
        /// Optional.
        Handle<SettingsButtonHolder> settingsButtonHolder;
    };

    explicit LobbyDeviceCloseView(Parts parts) : parts_(std::move(parts)) {}
    void Inject(std::shared_ptr<IApplication> application, std::shared_ptr<IL12> l12) {
        application_ = std::move(application);
        l12_ = std::move(l12);
    }

    Event<> OnClickSettingMenu;

    /// The back key does nothing before this. The navigation outlives the view.
    void Init(INavigation& navigation) { navigation_ = &navigation; }
    /// Listening begins a second later, so that the key that closed a window does not also ask the question.
    void SetDeviceButtonListening(bool isListening);
    void SetLobbyInteractable(bool interactable) const;

    LobbyLibraryView& LibraryView() const { return *parts_.lobbyLibraryView; }

private:
    void Awake() override;
    bool DeviceButtonActivationConditions() const override;
    void CloseByDeviceButton() override { AskToQuitAsync().Detach(); }
    Task<> AskToQuitAsync();

    Parts parts_;
    std::shared_ptr<IApplication> application_;
    std::shared_ptr<IL12> l12_;
    INavigation* navigation_ = nullptr;
    /// In real time.
    Seconds startListeningTime_{};
    Subscription settingsRelay_;
};

Handle<LobbyDeviceCloseView> BuildLobbyMainMenu(Node& root);

}  // namespace quillon
