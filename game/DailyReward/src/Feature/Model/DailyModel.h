#pragma once

#include <memory>
#include <optional>

#include "engine/inject/Lifecycle.h"
#include "engine/tasks/TaskOwner.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/Timer.h"

namespace quillon {

class DailyRewardCollection;
class DailyRewardSchedulerCollection;
struct GameSettings;
class IAnalytics;
class IAudioManager;
class IBoosterHandlerService;
class IUnbiasedTime;
class IUserProfile;

/// The one calendar of a player: a single week, which runs once. A day opens at the first local midnight after the
/// last collection, so a day skipped costs nothing and a clock set back only makes the wait longer.
///
/// A collection records its rewards as debt, and the debt is paid out afterwards under a grant named after that
/// collection: a game stopped anywhere between leaves the rewards either given or owed, and what is owed is paid at
/// the next start.
class DailyModel final : public IDailyModel, public IDisposable, public TaskOwner {
public:
    static constexpr Seconds TickInterval = 0.2s;

    DailyModel(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<DailyRewardSchedulerCollection> schedule,
               std::shared_ptr<DailyRewardCollection> rewards, std::shared_ptr<GameSettings> gameSettings,
               std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAudioManager> audioManager,
               std::shared_ptr<IUnbiasedTime> unbiasedTime, std::shared_ptr<IBoosterHandlerService> boosterHandler);

    bool IsFeatureEnabled() const override { return isFeatureEnabled_; }
    bool IsFeatureRequirementPassed() const override;
    DailyRewardProgression Progression() const override { return progression_; }
    Seconds CurrentLeftTime() const override;
    bool IsUserPassedEnoughLevels() const override;
    std::vector<DayData> Days() const override { return days_.value_or(std::vector<DayData>{}); }

    void Initialize(Button& dailyButton) override;
    bool TryStartDailyFeature() override;
    CollectedDay SetNextDay() override;
    void TriggerDailyPopupShown() override;
    void RemoveDebt(DailyCollectedData paid) override;
    Task<DailyCollectedData> PayDebtAsync() override;
    int GetCurrentWeekOrder() const override { return weekOrder_; }
    void TrySendAnalyticIfFeatureRequirementPassed() override;
    bool CanBeCollected() const override { return GetTimeLeft() <= 0s; }

    void Dispose() override;

private:
    void BuildDays();
    /// Until the first local midnight after the last collection; negative once that has passed.
    Seconds GetTimeLeft() const;
    void StartTimer(Seconds span);
    void OnTimeSyncUpdated(bool success);
    void UpdateDailyProgression(const DailyRewardProgression& progression);
    void DailyButtonClicked();
    Task<DailyCollectedData> PayRecordedDebtAsync();

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<DailyRewardSchedulerCollection> schedule_;
    std::shared_ptr<DailyRewardCollection> rewards_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IBoosterHandlerService> boosterHandler_;

    DailyRewardProgression progression_;
    int dailyRewardUnlockLevel_ = 0;
    std::optional<std::vector<DayData>> days_;
    bool isFeatureEnabled_ = false;
    bool isStarted_ = false;
    bool isPaying_ = false;
    int weekOrder_ = -1;
    std::unique_ptr<Timer> timer_;
    Subscriptions timerSubscriptions_;
    Subscription timeSync_;
    Subscription buttonClick_;
};

}  // namespace quillon
