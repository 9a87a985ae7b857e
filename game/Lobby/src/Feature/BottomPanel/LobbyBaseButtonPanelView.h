#pragma once

#include "game/Lobby/src/Feature/BottomPanel/ButtonPanelView.h"

namespace quillon {

class Animator;
class GraphicRaycaster;

/// Two tabs, one of which is the chosen one.
class LobbyBaseButtonPanelView : public BaseView {
public:
    static constexpr std::string_view LeftTrigger = "MenuPositionLeft";
    static constexpr std::string_view RightTrigger = "MenuPositionRight";

    struct Parts {
        Handle<ButtonPanelView> leftBtn;
        Handle<ButtonPanelView> rightBtn;
        Handle<Animator> buttonsAnimator;
        Handle<GraphicRaycaster> graphicRaycaster;
    };

    Event<> OnLeftButtonClicked;
    Event<> OnRightButtonClicked;
    /// It has been disabled.
    Event<> OnClosed;

    void LeftPanelClicked(bool isCompleteImmediate) const;
    void RightPanelClicked(bool isCompleteImmediate) const;
    /// `isOn` chooses the left tab.
    void SetLibraryPanelState(bool isOn, bool isCompleteImmediate) const;
    void SetRaycastTarget(bool isTarget) const;
    void SetLocalization(std::string library, std::string gallery) const;

protected:
    explicit LobbyBaseButtonPanelView(Parts parts) : parts_(std::move(parts)) {}

    /// The states for a switch without an animation. A panel that has none ignores such a switch.
    virtual std::string_view LeftAnimName() const { return {}; }
    virtual std::string_view RightAnimName() const { return {}; }

    Parts parts_;

private:
    void OnEnable() override;
    void OnDisable() override;

    Subscriptions clicks_;
};

}  // namespace quillon
