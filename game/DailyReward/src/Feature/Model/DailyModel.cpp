/*
 * Runs the player's calendar from the saved progression: it builds the days, counts down to the
 * next local midnight, and records each collection before its rewards are paid. Initialize must
 * come first, since it loads progression_ and builds days_; TryStartDailyFeature then starts the
 * countdown, and SetNextDay moves on by a day. SetNextDay only adds to the debt, and PayDebtAsync
 * hands it out later. progression_ is a working copy of what the profile holds, and after loading
 * it changes only through UpdateDailyProgression, which writes both.
 */
#include "game/DailyReward/src/Feature/Model/DailyModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/Button.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardSchedulerCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Profile/JsonDateTime.h"

namespace quillon {
namespace {

constexpr int LobbyTutorialPassedStep = 10;

// Builds a new list instead of appending to the shared one, so progression_ keeps its old ids
// until the update replaces it. Ids are not checked for duplicates, and a day without puzzles
// gives a plain copy.
SharedList<std::string> Joined(const SharedList<std::string>& old,
                               const std::optional<std::vector<std::string>>& more) {
    std::vector<std::string> ids = *old;
    if (more) ids.insert(ids.end(), more->begin(), more->end());
    return ids;
}

/// Names the collection made from `before`: no other collection starts from the same day and moment.
std::string CollectionGrant(const DailyRewardProgression& before) {
    // Week 0, day 2 and moment 500 give "daily reward 0/2/500".
    return fmt::format("daily reward {}/{}/{}", before.CurrentWeek, before.CurrentDay, before.LastCollectedUtcFileTime);
}

/// A save from before debts had grants names its debt by where the calendar stands, which stays until it is paid.
std::string DebtGrantOf(const DailyRewardProgression& progression) {
    if (!progression.DebtGrant.empty()) return progression.DebtGrant;
    return fmt::format("daily reward debt {}/{}/{}", progression.CurrentWeek, progression.CurrentDay,
                       progression.LastCollectedUtcFileTime);
}

}  // namespace

DailyModel::DailyModel(std::shared_ptr<IUserProfile> userProfile,
                       std::shared_ptr<DailyRewardSchedulerCollection> schedule,
                       std::shared_ptr<DailyRewardCollection> rewards, std::shared_ptr<GameSettings> gameSettings,
                       std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAudioManager> audioManager,
                       std::shared_ptr<IUnbiasedTime> unbiasedTime,
                       std::shared_ptr<IBoosterHandlerService> boosterHandler)
    : userProfile_(std::move(userProfile)),
      schedule_(std::move(schedule)),
      rewards_(std::move(rewards)),
      gameSettings_(std::move(gameSettings)),
      analytics_(std::move(analytics)),
      audioManager_(std::move(audioManager)),
      unbiasedTime_(std::move(unbiasedTime)),
      boosterHandler_(std::move(boosterHandler)) {}

// The week check closes the calendar for good once its last day is collected, because SetNextDay
// then raises CurrentWeek to 1. days_ stays unset if BuildDays found no week or no variant, and
// that also fails here.
bool DailyModel::IsFeatureRequirementPassed() const {
    return isFeatureEnabled_ && IsUserPassedEnoughLevels() && days_ && !days_->empty() && progression_.CurrentWeek == 0;
}

// Zero also when no timer was ever made, so it means that no countdown is running. Whether a day
// may be collected is answered by CanBeCollected, which reads the clock instead.
Seconds DailyModel::CurrentLeftTime() const {
    return timer_ ? std::max(timer_->CurrentTime(), Seconds(0)) : Seconds(0);
}

bool DailyModel::IsUserPassedEnoughLevels() const {
    int completed = 0;
    for (const auto& puzzle : userProfile_->GetGenericPuzzlesProgression().puzzlesProgresses) {
        completed += static_cast<int>(std::ranges::count_if(
            puzzle.partLevelProgress, [](const PuzzleLevelProgress& level) { return level.isComplete; }));
    }
    // Reaching the level is enough: with an unlock level of 5, the fifth completed level passes.
    // Levels are summed over all puzzles, in whatever order they were played.
    return completed >= gameSettings_->dailyRewardUnlockLevel;
}

// Must run before the other calls that rely on progression_ or days_. The order of the early
// returns matters: debt is paid even with the feature off, and the button is subscribed even when
// the week is over.
void DailyModel::Initialize(Button& dailyButton) {
    progression_ = userProfile_->GetGenericData().dailyRewardProgression;
    // What a stopped game left owed is the player's now, whether or not the calendar still runs.
    if (progression_.Debt != DailyCollectedData::Empty()) PayDebtAsync().Detach();
    if (!gameSettings_->IsDailyRewardsFeatureActive()) return;
    isFeatureEnabled_ = true;
    buttonClick_ = dailyButton.OnClick.Subscribe(this, &DailyModel::DailyButtonClicked);
    dailyRewardUnlockLevel_ = gameSettings_->dailyRewardUnlockLevel;
    // A finished week needs neither clock updates nor days, and leaving days_ unset keeps the
    // feature from starting.
    if (progression_.CurrentWeek > 0) return;
    timeSync_ = unbiasedTime_->OnTimeSyncUpdated.Subscribe(this, &DailyModel::OnTimeSyncUpdated);
    BuildDays();
}

// Sets weekOrder_ and days_ together or not at all; after an early return they keep -1 and no
// value. Weeks count from zero, so with one week in the schedule CurrentWeek 1 is already past the
// end.
void DailyModel::BuildDays() {
    const auto& weeks = schedule_->Items;
    if (progression_.CurrentWeek >= std::ssize(weeks)) {
        log::Warning("The daily reward has no week {}", progression_.CurrentWeek);
        return;
    }
    const auto& week = weeks[progression_.CurrentWeek];
    const auto variant = rewards_->GetVariant(week->dailyRewardCollection.variant);
    if (!variant) return;
    weekOrder_ = week->order;
    days_ = DayData::Build(*variant);
}

// Returns true at most once for each model, when the calendar really starts. Failing the tutorial
// check leaves isStarted_ false, so a later call can still succeed.
bool DailyModel::TryStartDailyFeature() {
    if (!IsFeatureRequirementPassed() || isStarted_) return false;
    if (userProfile_->GetGenericData().lastLobbyTutorialPassedStep < LobbyTutorialPassedStep) return false;
    TrySendAnalyticIfFeatureRequirementPassed();

    // Zero means that nothing has been collected in this week. Dating the last collection a day
    // back opens the first day at once: at 15:00 the stored moment is yesterday 15:00, the
    // midnight after it passed 15 hours ago, and GetTimeLeft is negative.
    if (userProfile_->GetGenericData().dailyRewardProgression.LastCollectedUtcFileTime == 0) {
        DailyRewardProgression started = progression_;
        started.LastCollectedUtcFileTime = JsonDateTime::From(unbiasedTime_->UtcNow() - std::chrono::days(1)).value;
        started.CommonCollectedPuzzles = std::vector<std::string>(*progression_.CommonCollectedPuzzles);
        started.LimitedCollectedPuzzles = std::vector<std::string>(*progression_.LimitedCollectedPuzzles);
        UpdateDailyProgression(started);
    }
    // Without time left no timer is made; the day is open already and CurrentLeftTime reads zero.
    if (const Seconds left = GetTimeLeft(); left > 0s) StartTimer(left);
    isStarted_ = true;
    return true;
}

Seconds DailyModel::GetTimeLeft() const {
    // The trusted clock's own idea of the zone, so that both moments are read alike.
    const auto zone = unbiasedTime_->LocalNow().time_since_epoch() - unbiasedTime_->UtcNow().time_since_epoch();
    // The stored moment is UTC and has to be moved into local time before it is cut to a day. With
    // a zone of +2 hours, a collection at 21:30 UTC counts as 23:30 local, and the next day opens
    // half an hour later rather than at UTC midnight.
    const UtcTime collected = JsonDateTime{progression_.LastCollectedUtcFileTime}.ToUtc();
    const LocalTime collectedLocal(collected.time_since_epoch() + zone);
    const LocalTime nextDay = std::chrono::floor<std::chrono::days>(collectedLocal) + std::chrono::days(1);
    return nextDay - unbiasedTime_->LocalNow();
}

// Replaces any running countdown. The old subscriptions go first, so the timer being replaced can
// no longer raise this model's events.
void DailyModel::StartTimer(Seconds span) {
    timerSubscriptions_.Clear();
    if (timer_) timer_->StopTimer();
    timer_ = std::make_unique<Timer>(TickInterval);
    timerSubscriptions_ += timer_->OnTimeout.Subscribe([this] {
        // Stopped before the event goes out: a listener that collects the day puts a new timer in
        // timer_, and a stop made afterwards would halt the new countdown.
        timer_->StopTimer();
        OnTimeoutEvent.Raise();
    });
    timerSubscriptions_ += timer_->OnTick.Subscribe([this](Seconds left) { OnTick.Raise(std::max(left, Seconds(0))); });
    timer_->StartTimer(span);
}

void DailyModel::OnTimeSyncUpdated(bool success) {
    // With no countdown running there is nothing to correct, and a failed sync brings no better
    // time to count from.
    if (!success || CurrentLeftTime() <= 0s) return;
    // The game loop stood still while the game was away, and so did the countdown.
    if (const Seconds left = GetTimeLeft(); left > 0s) {
        StartTimer(left);
        OnTimerRestarted.Raise();
    } else {
        // Midnight passed while the game was away, so the countdown restarts with nothing left and
        // OnTimerRestarted is not raised.
        StartTimer(0s);
    }
}

// Records the collection of the current day and returns what it held; hints and XP become debt
// here, and PayDebtAsync settles it. days_ must have been built, and at() throws for a CurrentDay
// outside it.
IDailyModel::CollectedDay DailyModel::SetNextDay() {
    const DayData& day = days_->at(progression_.CurrentDay);
    CollectedDay collected{.type = day.Type, .puzzles = day.Puzzles};
    DailyRewardProgression next = progression_;
    // Earlier debt that is still unpaid is carried along: 1 hint owed plus a day with 2 hints
    // records 3.
    next.Debt = {progression_.Debt.CollectedHints + day.HintsAmount, progression_.Debt.CollectedXp + day.XpAmount};
    // Named from progression_, not from next, because the day and moment in next are about to
    // change.
    next.DebtGrant = CollectionGrant(progression_);
    // In a week of 7 days, CurrentDay 5 still has a next day and 6 is the last.
    collected.hasNextDay = progression_.CurrentDay < std::ssize(*days_) - 1;
    if (collected.hasNextDay) {
        next.LastCollectedUtcFileTime = JsonDateTime::From(unbiasedTime_->UtcNow()).value;
        next.CurrentDay = progression_.CurrentDay + 1;
        next.CommonCollectedPuzzles = Joined(progression_.CommonCollectedPuzzles, day.Puzzles);
        UpdateDailyProgression(next);
        // Only after the update, since GetTimeLeft reads the collection moment from progression_;
        // earlier it would count from the previous collection.
        StartTimer(GetTimeLeft());
        OnTimerRestarted.Raise();
    } else {
        // The last day resets the day and moment and moves to the next week. Its puzzles join the
        // limited list, where earlier days fill the common one, and no new countdown starts.
        next.LastCollectedUtcFileTime = 0;
        next.CurrentDay = 0;
        next.CurrentWeek = progression_.CurrentWeek + 1;
        next.DailyBonusPresented = false;
        next.LimitedCollectedPuzzles = Joined(progression_.LimitedCollectedPuzzles, day.Puzzles);
        UpdateDailyProgression(next);
        // Raised after saving, so listeners that read Progression already see the finished week.
        OnWeekCompleted.Raise();
    }
    return collected;
}

void DailyModel::TriggerDailyPopupShown() {
    DailyRewardProgression shown = progression_;
    shown.DailyBonusPresented = true;
    UpdateDailyProgression(shown);
}

// Subtracts from the debt as it stands now instead of clearing it: if 1 hint was paid while a new
// collection raised the debt to 3, 2 stay owed.
void DailyModel::RemoveDebt(DailyCollectedData paid) {
    DailyRewardProgression paidOut = progression_;
    paidOut.Debt = progression_.Debt - paid;
    UpdateDailyProgression(paidOut);
}

// Lets one payment run at a time, so two callers cannot both read and pay the same debt. The wait
// is a loop because several callers may wake together and the first of them takes the flag again.
Task<DailyCollectedData> DailyModel::PayDebtAsync() {
    while (isPaying_) co_await WaitWhile([this] { return isPaying_; });
    isPaying_ = true;
    // Clears the flag however the payment ends; left set, it would keep later callers waiting
    // forever.
    const Subscription paid([this] { isPaying_ = false; });
    co_return co_await PayRecordedDebtAsync();
}

Task<DailyCollectedData> DailyModel::PayRecordedDebtAsync() {
    // Not before the save has the debt: a kill must find the reward given or owed, never given and not recorded.
    if (!co_await userProfile_->WrittenAsync()) co_return DailyCollectedData::Empty();
    // Copied after the wait, since progression_ may have changed during it. The copy also fixes
    // the amount that is given, removed and returned, even if a day is collected while the hints
    // are on their way.
    const DailyCollectedData debt = progression_.Debt;
    if (debt == DailyCollectedData::Empty()) co_return debt;
    // A debt without hints needs no booster call and goes straight to removal.
    if (debt.CollectedHints >= 1 &&
        !co_await boosterHandler_->GiveHintsAsync(debt.CollectedHints, AnalyticParameterValues::DailyReward,
                                                  DebtGrantOf(progression_))) {
        // The debt stays recorded, so a later call tries again; the empty result tells the caller
        // that nothing was paid.
        co_return DailyCollectedData::Empty();
    }
    // What was collected meanwhile stays, with its own grant.
    RemoveDebt(debt);
    co_return debt;
}

void DailyModel::TrySendAnalyticIfFeatureRequirementPassed() {
    GenericData data = userProfile_->GetGenericData();
    // The saved flag limits the event to one for each profile, so repeated calls, also after a
    // restart, end here.
    if (data.dailyRewardAnalytics.isFeatureAvailable || !IsFeatureRequirementPassed()) return;
    data.dailyRewardAnalytics.isFeatureAvailable = true;
    userProfile_->SetGenericData(data);
    analytics_->SendEvent(AnalyticEventNames::DailyRewardFeatureUnlocked);
}

// Reads the profile's data afresh and replaces only the progression, so changes made elsewhere to
// the other fields survive.
void DailyModel::UpdateDailyProgression(const DailyRewardProgression& progression) {
    GenericData data = userProfile_->GetGenericData();
    data.dailyRewardProgression = progression;
    userProfile_->SetGenericData(data);
    progression_ = progression;
}

void DailyModel::DailyButtonClicked() {
    audioManager_->PlaySound(AudioParams::Tap, 1);
    OnDailyClicked.Raise();
}

void DailyModel::Dispose() {
    timeSync_.Reset();
    // The timer's handlers capture this model, so they are dropped before the timer itself goes.
    timerSubscriptions_.Clear();
    timer_.reset();
}

}  // namespace quillon
