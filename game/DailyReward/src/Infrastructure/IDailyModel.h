#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "game/DailyReward/src/Infrastructure/DayData.h"
#include "game/UserProfile/src/Infrastructure/Profile/DailyRewardProgression.h"

namespace quillon {

class Button;

/// The reward calendar: a week of days, one of which can be collected on each local day.
class IDailyModel {
public:
    struct CollectedDay {
        DayType type = DayType::Default;
        /// Absent when the day has no list.
        std::optional<std::vector<std::string>> puzzles;
        /// False after the last day of the week.
        bool hasNextDay = false;
    };

    virtual ~IDailyModel() = default;

    /// The countdown has reached its end.
    Event<> OnTimeoutEvent;
    /// The lobby's icon was tapped.
    Event<> OnDailyClicked;
    /// The time left, five times a second; never below zero.
    Event<Seconds> OnTick;
    /// A new countdown has begun, after a collection or a sync of the clock.
    Event<> OnTimerRestarted;
    Event<> OnWeekCompleted;

    virtual bool IsFeatureEnabled() const = 0;
    /// The player may use the calendar now.
    virtual bool IsFeatureRequirementPassed() const = 0;
    virtual DailyRewardProgression Progression() const = 0;
    /// Zero when there is no countdown, and never below zero.
    virtual Seconds CurrentLeftTime() const = 0;
    virtual bool IsUserPassedEnoughLevels() const = 0;
    /// The current week; empty until it has been built.
    virtual std::vector<DayData> Days() const = 0;

    /// Enables the feature, with the lobby icon's button.
    virtual void Initialize(Button& dailyButton) = 0;
    /// Succeeds once in a run.
    virtual bool TryStartDailyFeature() = 0;
    /// Collects the current day: records its rewards as debt, and its puzzles as the player's. The caller has made
    /// sure that it is collectable.
    virtual CollectedDay SetNextDay() = 0;
    virtual void TriggerDailyPopupShown() = 0;
    /// For rewards that have been handed out. No part of the debt goes below zero.
    virtual void RemoveDebt(DailyCollectedData paid) = 0;
    /// Hands out the whole recorded debt, once the save holds it, and takes it off the record; answers what was
    /// handed out, nothing when the grant was refused. A debt is paid once, however often this runs over it, and
    /// payments run one after another.
    virtual Task<DailyCollectedData> PayDebtAsync() = 0;
    /// The order of the week's schedule; -1 until the week is built.
    virtual int GetCurrentWeekOrder() const = 0;
    /// Reports, once for each profile, that the calendar has opened.
    virtual void TrySendAnalyticIfFeatureRequirementPassed() = 0;
    /// By the clock, not by the countdown.
    virtual bool CanBeCollected() const = 0;
};

}  // namespace quillon
