#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "game/DailyReward/src/Feature/Calendar/DayRewardView.h"
#include "game/DailyReward/src/Infrastructure/DayData.h"
#include "game/DailyReward/src/Infrastructure/DayViewConfiguration.h"

namespace quillon {

class IL12;

/// Each state is also the trigger that the slot's animator takes.
enum class DaySlotState : std::uint8_t { Future = 0, Selected = 1, Completed = 2 };

std::string_view TriggerOf(DaySlotState state);

/// One day of the calendar.
class BaseDaySlotView : public Component {
public:
    struct Parts {
        Handle<Animator> slotAnimator;
        std::shared_ptr<const DayViewConfiguration> spriteConfiguration;
        /// Its text id gives a format with one placeholder, for the day's number.
        Handle<Text> dayNumText;
        std::string dayNumTextId;
        /// Reward views go under these, two to an anchor.
        std::vector<Handle<Node>> content;
    };

    explicit BaseDaySlotView(Parts parts) : parts_(std::move(parts)) {}
    void Inject(std::shared_ptr<IL12> l12) { l12_ = std::move(l12); }

    /// Numbers count from 1.
    void Setup(const DayData& day, int dayNumber, int totalDays, DaySlotState state);
    void PlayAnimationClip(DaySlotState state);
    /// Null when the slot has no anchor of that index.
    Handle<Node> GetRewardViewPosition(int index) const;
    void Disable() const { GetNode().SetActive(false); }

    int DayNumber() const { return dayNumber_; }
    int TotalDays() const { return totalDays_; }
    const DayData& Day() const { return day_; }

    virtual RewardInfo GetRewardInfo(int index) const = 0;
    virtual void HideRewards() = 0;

protected:
    /// Places one reward, and moves the running index on.
    virtual void SpawnReward(bool isBig, int& index, DayRewardType type) = 0;

    const Parts& SlotParts() const { return parts_; }

private:
    Parts parts_;
    std::shared_ptr<IL12> l12_;
    DayData day_;
    int dayNumber_ = 0;
    int totalDays_ = 0;
};

/// An ordinary day, with an amount of hints and one of puzzles.
class AmountSlotView final : public BaseDaySlotView {
public:
    AmountSlotView(Parts parts, Template<DayRewardView> smallReward, Template<DayRewardView> bigReward)
        : BaseDaySlotView(std::move(parts)), smallReward_(std::move(smallReward)), bigReward_(std::move(bigReward)) {}

    RewardInfo GetRewardInfo(int index) const override;
    void HideRewards() override;

private:
    void SpawnReward(bool isBig, int& index, DayRewardType type) override;

    Template<DayRewardView> smallReward_, bigReward_;
    std::vector<Handle<DayRewardView>> rewards_;
};

/// The last day, which shows the limited picture.
class LimitedBaseDaySlotView final : public BaseDaySlotView {
public:
    LimitedBaseDaySlotView(Parts parts, Handle<LimitedDayRewardView> reward)
        : BaseDaySlotView(std::move(parts)), reward_(std::move(reward)) {}

    RewardInfo GetRewardInfo(int index) const override;
    void HideRewards() override { reward_->Disable(); }
    /// An empty sprite changes nothing.
    void SetLimitedSprite(const Sprite& sprite);

private:
    void SpawnReward(bool isBig, int& index, DayRewardType type) override;

    Handle<LimitedDayRewardView> reward_;
};

}  // namespace quillon
