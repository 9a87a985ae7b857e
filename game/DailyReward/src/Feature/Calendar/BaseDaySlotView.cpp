/*
 * Fills one calendar slot from its day's data and switches it between states. Setup stores the
 * day, writes its number, has the subclass place the rewards and then plays the state's clip.
 * AmountSlotView makes a view for each reward, while LimitedBaseDaySlotView uses the one already
 * in its layout.
 */
#include "game/DailyReward/src/Feature/Calendar/BaseDaySlotView.h"

#include "game/Localization/src/Infrastructure/IL12.h"

namespace quillon {

std::string_view TriggerOf(DaySlotState state) {
    switch (state) {
        case DaySlotState::Future: return "future";
        case DaySlotState::Selected: return "selected";
        case DaySlotState::Completed: return "completed";
    }
    // Reached only by a value outside the enum.
    return "future";
}

void BaseDaySlotView::Setup(const DayData& day, int dayNumber, int totalDays, DaySlotState state) {
    // Stored before the rewards are placed, because SpawnReward reads the amounts back through
    // Day().
    day_ = day;
    totalDays_ = totalDays;
    dayNumber_ = dayNumber;
    const std::string number = std::to_string(dayNumber);
    // Without a localizer the bare number is shown.
    parts_.dayNumText->SetText(l12_ ? l12_->Format(parts_.dayNumTextId, {number}) : number);

    int index = 0;
    const bool isBig = totalDays == 3;
    // Hints come before puzzles, which fixes the indices that GetRewardInfo takes. On a day with
    // puzzles alone, they have index 0.
    if (day.HintsAmount > 0) SpawnReward(isBig, index, DayRewardType::Hint);
    if (day.PuzzleCount() > 0) SpawnReward(isBig, index, DayRewardType::Puzzle);
    // Comes last, since a completed day hides the rewards that were just placed.
    PlayAnimationClip(state);
}

void BaseDaySlotView::PlayAnimationClip(DaySlotState state) {
    parts_.slotAnimator->SetTrigger(TriggerOf(state));
    if (state == DaySlotState::Completed) HideRewards();
}

Handle<Node> BaseDaySlotView::GetRewardViewPosition(int index) const {
    return index >= 0 && index < std::ssize(parts_.content) ? parts_.content[index] : Handle<Node>();
}

void AmountSlotView::SpawnReward(bool isBig, int& index, DayRewardType type) {
    // Indices 0 and 1 share the first anchor, 2 and 3 the second. Without an anchor nothing is
    // made and the index stays.
    const auto anchor = GetRewardViewPosition(index / 2);
    if (!anchor) return;
    const auto reward = (isBig ? bigReward_ : smallReward_).Instantiate(*anchor);
    const int amount = type == DayRewardType::Hint     ? Day().HintsAmount
                       : type == DayRewardType::Puzzle ? Day().PuzzleCount()
                                                       : 0;
    reward->Setup(SlotParts().spriteConfiguration->SpriteOf(type), amount);
    rewards_.push_back(reward);
    ++index;
}

RewardInfo AmountSlotView::GetRewardInfo(int index) const {
    if (index < 0 || index >= std::ssize(rewards_)) return {};
    return {.Rect = rewards_[index]->Rect(), .Sprite = rewards_[index]->Sprite()};
}

void AmountSlotView::HideRewards() {
    for (const auto& reward : rewards_) reward->Disable();
}

// The reward is already in the slot, so there is nothing to make. Its scale is set, not
// multiplied, so a second call on the same day changes nothing.
void LimitedBaseDaySlotView::SpawnReward(bool isBig, int& index, DayRewardType /*type*/) {
    if (isBig) reward_->GetNode().SetScale(reward_->BigScale());
    ++index;
}

// There is one reward, so each index gives the same answer.
RewardInfo LimitedBaseDaySlotView::GetRewardInfo(int /*index*/) const {
    return {.Rect = reward_->Rect(), .Sprite = reward_->Sprite()};
}

void LimitedBaseDaySlotView::SetLimitedSprite(const Sprite& sprite) {
    if (!sprite) return;
    reward_->Setup(sprite, sprite.name);
}

}  // namespace quillon
