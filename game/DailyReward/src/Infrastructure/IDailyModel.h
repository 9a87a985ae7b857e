#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "game/DailyReward/src/Infrastructure/DayData.h"
#include "game/UserProfile/src/Infrastructure/Profile/DailyRewardProgression.h"

namespace quillon {

class Button;

/// The reward calendar: a week of days, one of which can be collected on each local day.
class IDailyModel {
public:
    struct CollectedDay {
        DayType type = DayType::Default;
        std::vector<std::string> puzzles;
        bool hasNextDay = false;
    };

    virtual ~IDailyModel() = default;

    /// The countdown has reached its end.
    Event<> OnTimeoutEvent;
    /// The lobby's icon was tapped.
    Event<> OnDailyClicked;
    /// The time left, five times a second.
    Event<Seconds> OnTick;
    /// A new countdown has begun, after a collection or a sync of the clock.
    Event<> OnTimerRestarted;
    Event<> OnWeekCompleted;

    virtual bool IsFeatureEnabled() const = 0;
    /// The player may use the calendar now.
    virtual bool IsFeatureRequirementPassed() const = 0;
    virtual DailyRewardProgression Progression() const = 0;
    /// Zero when there is no countdown.
    virtual Seconds CurrentLeftTime() const = 0;
    virtual bool IsUserPassedEnoughLevels() const = 0;
    /// The current week; empty until it has been built.
    virtual std::vector<DayData> Days() const = 0;

    /// Enables the feature, with the lobby icon's button.
    virtual void Initialize(Button& dailyButton) = 0;
    /// Succeeds once in a run.
    virtual bool TryStartDailyFeature() = 0;
    /// Collects the current day.
    virtual CollectedDay SetNextDay() = 0;
    virtual void TriggerDailyPopupShown() = 0;
    /// For rewards that have been handed out.
    virtual void RemoveDebt(DailyCollectedData paid) = 0;
    virtual int GetCurrentWeekOrder() const = 0;
    /// Reports, once for each profile, that the calendar has opened.
    virtual void TrySendAnalyticIfFeatureRequirementPassed() = 0;
    /// By the clock, not by the countdown.
    virtual bool CanBeCollected() const = 0;
};

}  // namespace quillon
