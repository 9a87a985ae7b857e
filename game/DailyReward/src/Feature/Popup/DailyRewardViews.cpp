/*
 * Turns the popup's requests into animator triggers and its button clicks into events. Setup picks
 * the opening state of the close button and footer; later changes go through PlayAnimationClip on
 * the footer or the popup. Animations are split between the card's animator and the reward
 * layer's.
 */
#include "game/DailyReward/src/Feature/Popup/DailyRewardViews.h"

namespace quillon {

std::string_view TriggerOf(DailyAnimation animation) {
    switch (animation) {
        case DailyAnimation::Open: return "open";
        case DailyAnimation::Close: return "close";
        case DailyAnimation::BigRewardShow: return "collect-big";
        case DailyAnimation::BigRewardClose: return "close-big";
        case DailyAnimation::SmallRewardShow: return "collect-small";
        case DailyAnimation::SmallRewardClose: return "close-small";
    }
    // Reached only by a value outside the enumerators.
    return "open";
}

std::string_view TriggerOf(DailyFooterState state) {
    switch (state) {
        case DailyFooterState::Collect: return "button";
        case DailyFooterState::Timer: return "timer";
        case DailyFooterState::Transition: return "transition";
    }
    return "button";
}

void DailyButtonFooter::PlayAnimationClip(DailyFooterState state) {
    parts_.footerAnimator->SetTrigger(TriggerOf(state));
    // Transition enables the button too, so it can be clicked as soon as the animation brings it
    // in.
    parts_.collectButton->SetInteractable(state != DailyFooterState::Timer);
}

// Counts from 1 to 3 have their own anchors: index 1 of 2 goes right, index 2 of 3 goes down. A
// count of 0 gets the origin as well.
Vec2 DailyRewardSystemView::GetRewardFocusPositionByIndex(int index, int totalCount) const {
    const auto anchor = [&]() -> Handle<Node> {
        switch (totalCount) {
            case 1: return parts_.singleCenter;
            case 2: return index == 0 ? parts_.doubleLeftCenter : parts_.doubleRightCenter;
            case 3: return index == 0 ? parts_.tripleLeft : index == 1 ? parts_.tripleRight : parts_.tripleDown;
            default: return {};
        }
    }();
    return anchor ? anchor->WorldPosition() : Vec2();
}

void DailyRewardBaseView::Setup(bool canCollect) {
    ShowCloseButton(!canCollect);
    Footer().Setup(canCollect);
}

void DailyRewardBaseView::PlayAnimationClip(DailyAnimation animation) const {
    switch (animation) {
        // The card's animator speaks the theme's names.
        case DailyAnimation::Open: parts_.popupAnimator->Play("Open"); break;
        case DailyAnimation::Close: parts_.popupAnimator->SetTrigger("Close"); break;
        // The four reward animations go to the reward layer, under the names from TriggerOf.
        default: parts_.rewardAnimator->SetTrigger(TriggerOf(animation)); break;
    }
}

void DailyRewardBaseView::Awake() {
    clicks_ += Footer().CollectButton()->OnClick.Subscribe(this, &DailyRewardBaseView::CollectClicked);
    clicks_ += parts_.closeButton->OnClick.Subscribe([this] { OnCloseClicked.Raise(); });
}

void DailyRewardBaseView::OnDestroy() {
    clicks_.Clear();
    BaseView::OnDestroy();
}

void DailyRewardBaseView::CollectClicked() {
    // Disabled before the event is raised, so a second click cannot collect again while the
    // handlers run.
    SwitchCollectInteractable(false);
    OnCollectClicked.Raise();
}

}  // namespace quillon
