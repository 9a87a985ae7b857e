#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimator.h"
#include "game/DailyReward/src/Feature/Calendar/DaySlotsContainer.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedHint.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/GameCommon/src/Infrastructure/Views/TimerZoneView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// The calendar's animations, each with its trigger.
enum class DailyAnimation : std::uint8_t {
    Open = 0,
    Close = 1,
    BigRewardShow = 2,
    BigRewardClose = 3,
    SmallRewardShow = 4,
    SmallRewardClose = 5
};

/// What the footer shows, each with its trigger. Collecting is possible in all but `Timer`.
enum class DailyFooterState : std::uint8_t { Collect = 0, Timer = 1, Transition = 2 };

std::string_view TriggerOf(DailyAnimation animation);
std::string_view TriggerOf(DailyFooterState state);

/// The collect button, or the time until it comes.
class DailyButtonFooter final : public Component {
public:
    struct Parts {
        Handle<Animator> footerAnimator;
        Handle<Button> collectButton;
        Handle<TimerZoneView> timerView;
    };

    explicit DailyButtonFooter(Parts parts) : parts_(std::move(parts)) {}

    const Handle<Button>& CollectButton() const { return parts_.collectButton; }
    TimerZoneView& TimerView() const { return *parts_.timerView; }

    void Setup(bool canCollect) { PlayAnimationClip(canCollect ? DailyFooterState::Collect : DailyFooterState::Timer); }
    void PlayAnimationClip(DailyFooterState state);
    void DisableCollectButton() const { parts_.collectButton->SetInteractable(false); }

private:
    Parts parts_;
};

/// The layer over the calendar on which rewards fly.
class DailyRewardSystemView final : public Component {
public:
    struct Parts {
        /// Experience is recorded, but never flown.
        Handle<ScriptableAnimator> xpAnimator;
        Handle<ScriptableAnimator> hintAnimator;
        Handle<ScriptableAnimator> pictureAnimator;
        Handle<LimitedDayRewardView> animatedLimitedDayRewardView;
        Handle<AnimatedHint> animatedHint;
        /// Where the hint counter slides to, in its parent.
        Handle<Node> hintMoveTo;
        Handle<Node> singleCenter, doubleLeftCenter, doubleRightCenter, tripleLeft, tripleRight, tripleDown;
    };

    explicit DailyRewardSystemView(Parts parts) : parts_(std::move(parts)) {}

    const Parts& View() const { return parts_; }
    /// In the world; the origin for more than three rewards.
    Vec2 GetRewardFocusPositionByIndex(int index, int totalCount) const;
    void PlayHintAppearing() const { parts_.animatedHint->PlayHintAppearing(parts_.hintMoveTo->AnchoredPosition()); }

private:
    Parts parts_;
};

/// The calendar popup: the week, its footer, and the layer on which rewards fly.
class DailyRewardBaseView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/DailyRewardPopup";

    struct Parts {
        /// The card's: "Open" and "Close".
        Handle<Animator> popupAnimator;
        /// The reward layer's: the other animations.
        Handle<Animator> rewardAnimator;
        Handle<Button> closeButton;
        Handle<DailyButtonFooter> footer;
        Handle<DaySlotsContainer> daySlotsContainer;
        Handle<DailyRewardSystemView> systemView;
    };

    explicit DailyRewardBaseView(Parts parts) : parts_(std::move(parts)) {}

    /// The collect button is no longer interactable when this is raised.
    Event<> OnCollectClicked;
    Event<> OnCloseClicked;

    DailyButtonFooter& Footer() const { return *parts_.footer; }
    const Handle<DaySlotsContainer>& DaySlotsContainer() const { return parts_.daySlotsContainer; }
    DailyRewardSystemView& SystemView() const { return *parts_.systemView; }

    /// A day that can be collected can only be left by collecting it.
    void Setup(bool canCollect);
    void ShowCloseButton(bool shown) const { parts_.closeButton->GetNode().SetActive(shown); }
    void ShowTimer() const { Footer().PlayAnimationClip(DailyFooterState::Timer); }
    void ShowCollect() const { Footer().PlayAnimationClip(DailyFooterState::Collect); }
    void FinishTimer() const { Footer().PlayAnimationClip(DailyFooterState::Transition); }
    void PlayAnimationClip(DailyAnimation animation) const;
    void SwitchCollectInteractable(bool interactable) const { Footer().CollectButton()->SetInteractable(interactable); }

private:
    void Awake() override;
    void OnDestroy() override;
    void CollectClicked();

    Parts parts_;
    Subscriptions clicks_;
};

}  // namespace quillon
