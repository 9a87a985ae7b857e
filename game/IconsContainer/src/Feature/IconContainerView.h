/*
 * Gives the presenter two separate switches: the container's canvas for all icons, and each icon's
 * own node. The daily icon starts switched off, and Setup turns it on with its first text and
 * animation. Later changes arrive through UpdateTimerText, PlayAnimation and SwitchVisibility.
 */
#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/GameCommon/src/Infrastructure/Views/TimerZoneView.h"
#include "game/IconsContainer/src/Infrastructure/IconState.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// The daily icon: a button that shows the countdown to the next day, or that the day can be collected.
class IconButton final : public Component {
public:
    // C++ halves the doubled backslashes, so the pattern holds one before each colon, which keeps
    // the colon as it is.
    static constexpr auto TimerPattern = "hh\\:mm\\:ss";

    struct Parts {
        Handle<Animator> buttonAnimator;
        Handle<Button> button;
        Handle<TimerZoneView> timerView;
    };

    explicit IconButton(Parts parts) : parts_(std::move(parts)) {}

    Button& GetButton() const { return *parts_.button; }
    // The state last asked for, not the one being played: after TimerToCollect the animator moves
    // on to Collect by itself, and this still says TimerToCollect.
    IconState State() const { return state_; }

    void Setup(Seconds timeLeft) {
        SwitchVisibility(true);
        UpdateTimerText(timeLeft);
        // No time left, or less than none, goes straight to Collect without an intro.
        PlayAnimation(timeLeft > 0s ? IconState::TimerIntro : IconState::Collect);
    }
    void PlayAnimation(IconState state) {
        state_ = state;
        parts_.buttonAnimator->SetTrigger(TriggerOf(state));
    }
    void UpdateTimerText(Seconds timeLeft) const { parts_.timerView->SetTimerText(timeLeft, TimerPattern); }
    void SwitchVisibility(bool shown) const { GetNode().SetActive(shown); }

private:
    // GetButton hands the button to others, so their click handlers are dropped together with the
    // icon.
    void OnDestroy() override { parts_.button->OnClick.Clear(); }

    Parts parts_;
    IconState state_ = IconState::Timer;
};

/// The lobby's feature icons, over every scene; its presenter decides when they show.
class IconContainerView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/IconContainer";

    struct Parts {
        Handle<IconButton> dailyButton;
        /// Switching it off hides every icon at once.
        Handle<Node> canvas;
    };

    explicit IconContainerView(Parts parts) : parts_(std::move(parts)) {}

    IconButton& DailyButton() const { return *parts_.dailyButton; }
    bool IsIconsShown() const { return parts_.canvas->IsActive(); }
    void ShowHideIcons(bool shown) const { parts_.canvas->SetActive(shown); }
    void SetupDailyIcon(Seconds timeLeft) const { DailyButton().Setup(timeLeft); }

private:
    // Until Setup runs the icon stays hidden even if the canvas is on, which covers a daily
    // feature that does not start.
    void Awake() override { DailyButton().SwitchVisibility(false); }

    Parts parts_;
};

Handle<IconContainerView> BuildIconContainer(Node& root);

}  // namespace quillon
