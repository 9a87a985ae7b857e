#pragma once

#include "engine/motion/Animator.h"
#include "engine/tasks/Task.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"

namespace quillon {

/// The switches for music and sound, the way to support and, in a level, the way out of it.
class SettingPopupView final : public PopupBackgroundClosable {
public:
    static constexpr auto Key = "Popups/SettingsPopup";
    static constexpr auto CloseTrigger = "Close";
    static constexpr auto SpeedFloat = "Speed";

    struct Parts {
        Handle<Button> closeBgBtn;
        /// The card, tall enough for every row.
        Handle<Node> rect;
        Handle<Toggle> musicBtn;
        Handle<Toggle> soundBtn;
        Handle<Button> closeBtn;
        Handle<Button> supportBtn;
        Handle<Button> goToLobbyBtn;
        /// The lowest row.
        Handle<Node> goToLobbyElement;
        Handle<Animator> popUpAnimator;
    };

    explicit SettingPopupView(Parts parts) : PopupBackgroundClosable(parts.closeBgBtn), parts_(std::move(parts)) {}

    Event<bool> OnChangeStateSound;
    Event<bool> OnChangeStateMusic;
    Event<> OnSupportClicked;
    Event<> OnSelectLevelClicked;
    Event<> OnCloseClicked;
    Event<> OnCloseAnimationStarted;
    /// The animation is over.
    Event<> OnClose;

    /// Before the view starts, so that it reports no change.
    void Initialize(bool isSoundOn, bool isMusicOn, bool showGoToLobby) const;
    /// Fits the card to the rows that show.
    void ForceRebuild() const;
    /// Raises no event. From its start the popup answers neither taps nor the back key.
    Task<> AnimateCloseAsync();

private:
    void Awake() override { fullSize_ = parts_.rect->Size(); }
    void Initialization() override { SetTrackDeviceButton(true); }
    void Subscribe() override;
    void Close() override;
    void CloseByDeviceButton() override { Close(); }
    Task<> CloseAsync();

    Parts parts_;
    Vec2 fullSize_{};
};

Handle<SettingPopupView> BuildSettingPopup(Node& root);

}  // namespace quillon
