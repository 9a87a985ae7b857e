/*
 * Answers each IDailyModel call it overrides with a fixed off, zero or empty value and keeps no
 * state, so a caller can hold it like a running calendar without checking for null.
 */
#pragma once

#include "game/DailyReward/src/Infrastructure/IDailyModel.h"

namespace quillon {

/// A calendar that never opens.
class IdleDailyModel final : public IDailyModel {
public:
    bool IsFeatureEnabled() const override { return false; }
    bool IsFeatureRequirementPassed() const override { return false; }
    DailyRewardProgression Progression() const override { return {}; }
    Seconds CurrentLeftTime() const override { return {}; }
    bool IsUserPassedEnoughLevels() const override { return false; }
    std::vector<DayData> Days() const override { return {}; }
    // The button gets no subscription here, so a click on it raises nothing through this model.
    void Initialize(Button&) override {}
    // False tells the caller that nothing was started.
    bool TryStartDailyFeature() override { return false; }
    CollectedDay SetNextDay() override { return {}; }
    void TriggerDailyPopupShown() override {}
    void RemoveDebt(DailyCollectedData) override {}
    int GetCurrentWeekOrder() const override { return 0; }
    void TrySendAnalyticIfFeatureRequirementPassed() override {}
    bool CanBeCollected() const override { return false; }
};

}  // namespace quillon
