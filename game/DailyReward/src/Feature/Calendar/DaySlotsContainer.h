#pragma once

#include <vector>

#include "game/DailyReward/src/Feature/Calendar/BaseDaySlotView.h"

namespace quillon {

/// A row of the calendar.
class DaySlotsRaw final : public Component {
public:
    explicit DaySlotsRaw(std::vector<Handle<BaseDaySlotView>> daySlots) : daySlots_(std::move(daySlots)) {}

    const std::vector<Handle<BaseDaySlotView>>& DaySlots() const { return daySlots_; }
    bool IsAnyDaySlotActive() const {
        return std::ranges::any_of(daySlots_, [](const auto& slot) { return slot->GetNode().IsActive(); });
    }
    void Disable() const { GetNode().SetActive(false); }

private:
    std::vector<Handle<BaseDaySlotView>> daySlots_;
};

/// The calendar's rows, in order. The last begins with the slot of the limited day.
class DaySlotsContainer final : public Component {
public:
    explicit DaySlotsContainer(std::vector<Handle<DaySlotsRaw>> dayRaws) : dayRaws_(std::move(dayRaws)) {}

    const std::vector<Handle<DaySlotsRaw>>& DayRaws() const { return dayRaws_; }
    /// Row by row.
    std::vector<Handle<BaseDaySlotView>> AllDays() const {
        std::vector<Handle<BaseDaySlotView>> all;
        for (const auto& row : dayRaws_) all.insert(all.end(), row->DaySlots().begin(), row->DaySlots().end());
        return all;
    }

private:
    std::vector<Handle<DaySlotsRaw>> dayRaws_;
};

}  // namespace quillon
