#pragma once

#include <vector>

#include "engine/tasks/TaskOwner.h"
#include "game/DailyReward/src/Feature/Calendar/DaySlotsContainer.h"
#include "game/DailyReward/src/Infrastructure/DailyPopUpData.h"

namespace quillon {

/// Lays the week out on the calendar's slots, made anew for each opening of the calendar.
class DaysBuilderService final : public TaskOwner {
public:
    static constexpr auto UnsupportedDaysCount = "Unsupported days count!";

    /// Lays out weeks of 3 or 7 days, and logs an error for any other.
    void Initialize(Handle<DaySlotsContainer> daySlotsContainer, DailyPopUpData dailyPopUpData, int currentDay);
    /// After a collection: the collected day is done, and the next is selected.
    void SetNextDay();
    /// Null for a day without a slot.
    Handle<BaseDaySlotView> GetDay(int dayIndex) const;
    bool IsLaidOut() const { return !dayViews_.empty(); }

private:
    Task<> WaitForLimitedSprite(CompletionSource<Sprite> completion);
    void BuildDays();
    void SetupDay(const Handle<BaseDaySlotView>& slot);

    Handle<DaySlotsContainer> daySlotsContainer_;
    DailyPopUpData dailyPopUpData_;
    Handle<LimitedBaseDaySlotView> finalDay_;
    std::vector<Handle<BaseDaySlotView>> dayViews_;
    int currentDay_ = 0;
    int daysCount_ = 0;
};

}  // namespace quillon
