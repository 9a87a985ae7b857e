/*
 * Spreads a week's days over the calendar's ready-made slots and hides the slots left over.
 * Initialize starts the wait for the limited picture and then builds the days; SetNextDay later
 * moves the selection on. Both rely on dayViews_, where a view's position is its day's index,
 * counted from 0.
 */
#include "game/DailyReward/src/Feature/Calendar/DaysBuilderService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {

void DaysBuilderService::Initialize(Handle<DaySlotsContainer> daySlotsContainer, DailyPopUpData dailyPopUpData,
                                    int currentDay) {
    daySlotsContainer_ = std::move(daySlotsContainer);
    dailyPopUpData_ = std::move(dailyPopUpData);
    currentDay_ = currentDay;
    daysCount_ = static_cast<int>(dailyPopUpData_.Days.size());
    const auto& completion = dailyPopUpData_.LimitedSpriteLoadCompletion;
    if (completion) WaitForLimitedSprite(*completion).Detach();
    BuildDays();
}

Task<> DaysBuilderService::WaitForLimitedSprite(CompletionSource<Sprite> completion) {
    std::optional<Sprite> sprite;
    // The task is detached, so no caller would receive the error. It is logged here, and the
    // picture already in the slot stays.
    try {
        sprite = co_await completion.GetTask();
    } catch (const std::exception& error) {
        log::Warning("The limited picture did not come: {}", error.what());
    }
    // The calendar may have closed meanwhile, or not be laid out yet: then the layout takes the picture itself.
    if (sprite && finalDay_) finalDay_->SetLimitedSprite(*sprite);
}

void DaysBuilderService::BuildDays() {
    // For another length no slot is set up, so GetDay gives null for each index.
    if (daysCount_ != 3 && daysCount_ != 7) {
        log::Error("{}", UnsupportedDaysCount);
        return;
    }
    const auto& rows = daySlotsContainer_->DayRaws();
    // The last row is held back for the final day.
    for (const auto& row : rows | std::views::take(rows.size() - 1)) {
        for (const auto& slot : row->DaySlots()) {
            // One day is kept for the final slot. A week of three fills two slots of the first
            // row; the break leaves that row only, and the next row stops at its first slot.
            if (std::ssize(dayViews_) == daysCount_ - 1) break;
            SetupDay(slot);
        }
    }
    finalDay_ = rows.back()->DaySlots().front().As<LimitedBaseDaySlotView>();
    // Must follow the ordinary days, because SetupDay takes the index from the number of views so
    // far.
    SetupDay(finalDay_);

    const auto& completion = dailyPopUpData_.LimitedSpriteLoadCompletion;
    // A failed load is done too, and then Result throws.
    if (completion && completion->IsDone()) {
        try {
            finalDay_->SetLimitedSprite(completion->GetTask().Result());
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the wait has told of it
        }
    }
    for (const auto& slot : daySlotsContainer_->AllDays()) {
        if (std::ranges::find(dayViews_, slot) == dayViews_.end()) slot->Disable();
    }
    // Runs after the spare slots are off: in a week of three the whole second row is empty and
    // goes.
    for (const auto& row : rows) {
        if (!row->IsAnyDaySlotActive()) row->Disable();
    }
}

void DaysBuilderService::SetupDay(const Handle<BaseDaySlotView>& slot) {
    const int index = static_cast<int>(dayViews_.size());
    // With currentDay_ at 2, days 0 and 1 are completed, day 2 is selected and shown as number 3,
    // and the rest are future.
    const DaySlotState state = index > currentDay_    ? DaySlotState::Future
                               : index == currentDay_ ? DaySlotState::Selected
                                                      : DaySlotState::Completed;
    slot->Setup(dailyPopUpData_.Days[index], index + 1, daysCount_, state);
    dayViews_.push_back(slot);
}

void DaysBuilderService::SetNextDay() {
    if (const auto current = GetDay(currentDay_)) current->PlayAnimationClip(DaySlotState::Completed);
    // After the last day there is no next view, and only the number moves on.
    if (const auto next = GetDay(currentDay_ + 1)) next->PlayAnimationClip(DaySlotState::Selected);
    ++currentDay_;
}

Handle<BaseDaySlotView> DaysBuilderService::GetDay(int dayIndex) const {
    return dayIndex >= 0 && dayIndex < std::ssize(dayViews_) ? dayViews_[dayIndex] : Handle<BaseDaySlotView>();
}

}  // namespace quillon
