/*
 * Pays the rewards of a collected day and then shows them flying from the day's slot.
 * GiveRewardToUserAsync is the entry point and needs Initialize first: it pays the recorded debt
 * through the model, lists what was given, sends analytics and starts one animation for each kind
 * of reward. Payment does not depend on the popup, so a view that has closed costs only the
 * animation and the day's collection event. OnAnimationStarted and OnAnimationCompleted enclose
 * the whole show.
 */
#include "game/DailyReward/src/Feature/Popup/DailyRewardGiver.h"

#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardViews.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IPuzzlesHandlerService.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {
namespace {

constexpr Seconds LimitedShowTime = 2s;
constexpr Seconds LimitedCloseTime = 1s;

}  // namespace

DailyRewardGiver::DailyRewardGiver(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IAnalytics> analytics,
                                   std::shared_ptr<IDailyModel> dailyModel,
                                   std::shared_ptr<IBoosterHandlerService> boosterHandler,
                                   std::shared_ptr<IPuzzlesHandlerService> puzzlesHandler,
                                   std::shared_ptr<IAudioManager> audioManager)
    : userProfile_(std::move(userProfile)),
      analytics_(std::move(analytics)),
      dailyModel_(std::move(dailyModel)),
      boosterHandler_(std::move(boosterHandler)),
      puzzlesHandler_(std::move(puzzlesHandler)),
      audioManager_(std::move(audioManager)) {}

void DailyRewardGiver::Initialize(DailyRewardBaseView& view) {
    view_ = view;
    systemView_ = view.SystemView();
}

Task<> DailyRewardGiver::GiveRewardToUserAsync(std::vector<std::string> collectedPuzzles,
                                               std::optional<std::string> collectedLimitedPuzzle,
                                               Handle<BaseDaySlotView> slot) {
    audioManager_->PlaySound(collectedLimitedPuzzle ? AudioParams::DailyLastReward : AudioParams::DailySmallReward, 1);
    GivenRewards rewards;
    // Read before the debt is paid; afterwards the count would already include the new hints and
    // the counter would have nothing to add.
    const int oldHintCount = (co_await boosterHandler_->GetBoosterAsync(InventoryItems::BoosterHintID)).Count;

    // What was really paid decides what is shown. It can exceed the day's own hints when older
    // debt was settled too, and is empty when the payment failed.
    const DailyCollectedData paid = co_await dailyModel_->PayDebtAsync();
    if (paid.CollectedHints >= 1) rewards.emplace_back(DayRewardType::Hint, paid.CollectedHints);
    // The popup may have closed during the waits above, so the view is checked again here.
    if (view_) systemView_->View().animatedHint->Initialize(oldHintCount);

    if (!collectedPuzzles.empty()) {
        // The order of this list matters: a reward's position is later used as the index into the
        // slot's reward info.
        rewards.emplace_back(DayRewardType::Puzzle, static_cast<int>(collectedPuzzles.size()));
        puzzlesHandler_->SendNewPuzzlesReceivedAnalytics(collectedPuzzles, AnalyticParameterValues::DailyReward);
    }
    if (collectedLimitedPuzzle) {
        rewards.emplace_back(DayRewardType::SpecialPuzzle, 1);
        puzzlesHandler_->SendNewPuzzlesReceivedAnalytics({*collectedLimitedPuzzle},
                                                         AnalyticParameterValues::DailyReward);
    }
    // The rewards are dealt with by now, so leaving here skips only the day's event and the
    // animation.
    if (rewards.empty() || !slot || !view_) co_return;
    // Comes before the animation because the slot handle is moved away in the next call.
    SendRewardCollectedAnalytics(*slot);
    co_await StartRewardAnimationAsync(std::move(rewards), std::move(slot), oldHintCount);
}

void DailyRewardGiver::SendRewardCollectedAnalytics(const BaseDaySlotView& slot) {
    GenericData data = userProfile_->GetGenericData();
    // Raised before it is saved and sent, so the event counts this day too: after 4 collected days
    // it reports 5.
    ++data.dailyRewardAnalytics.totalRewardDay;
    userProfile_->SetGenericData(data);
    analytics_->AddUserProperty(AnalyticUserProperties::DailyRewardDaysCollected, 1);
    analytics_->SendEvent(
        AnalyticEventNames::DailyRewardCollected,
        {{AnalyticParametersNames::RewardDay, std::to_string(slot.DayNumber())},
         {AnalyticParametersNames::TotalRewardDay, std::to_string(data.dailyRewardAnalytics.totalRewardDay)},
         {AnalyticParametersNames::RewardCycle, std::to_string(dailyModel_->GetCurrentWeekOrder())}});
}

Task<> DailyRewardGiver::StartRewardAnimationAsync(GivenRewards rewards, Handle<BaseDaySlotView> slot,
                                                   int oldHintCount) {
    OnAnimationStarted.Raise();
    // The counter's final value is worked out before any flight starts: 3 old hints and a reward
    // of 2 give 5.
    int newHintCount = oldHintCount;
    for (const auto& [type, amount] : rewards) {
        if (type == DayRewardType::Hint) newHintCount += amount;
    }
    std::vector<Task<>> flights;
    const int total = static_cast<int>(rewards.size());
    for (int index = 0; index < total; ++index) {
        const auto [type, amount] = rewards[index];
        flights.push_back(type == DayRewardType::SpecialPuzzle
                              ? RunLimitedAnimationAsync(slot->GetRewardInfo(index))
                              : RunFlightAsync(type, index, total, amount, slot, newHintCount));
    }
    // The flights overlap, so completion is raised only after the longest of them has ended.
    co_await WhenAll(flights);
    OnAnimationCompleted.Raise();
}

// Shapes one run of the shared hint or picture animation for this reward: where it starts, where
// it pauses, and what it shows.
Task<> DailyRewardGiver::RunFlightAsync(DayRewardType type, int index, int total, int amount,
                                        Handle<BaseDaySlotView> slot, int newHintCount) {
    const DailyRewardSystemView& system = *systemView_;
    const Vec2 focus = system.GetRewardFocusPositionByIndex(index, total);
    const RewardInfo info = slot->GetRewardInfo(index);
    // A hint paid only from an earlier debt has no view in the slot, and starts where the slot's rewards stand.
    const auto firstAnchor = slot->GetRewardViewPosition(0);
    // Falls back from the reward's own view to the slot's first one, and then to the focus point,
    // where the first leg has no distance to cover.
    const Vec2 start = info.Rect ? info.Rect->WorldPosition() : firstAnchor ? firstAnchor->WorldPosition() : focus;

    // The first leg ends and the second begins at the same focus point; different points would
    // make the reward jump after the hold. The exit's end is left as the template has it.
    AnimationRun run{
        .overridenPropertiesKeys = {{"toCenterMove", steps::BezierPathConfig{.OverridenStartPathVectorPoint = start,
                                                                             .OverridenEndPathVectorPoint = focus}},
                                    {"toExitMove", steps::BezierPathConfig{.OverridenStartPathVectorPoint = focus}}},
        .spawnPosition = start,
        .itemSprite = info.Sprite,
        .rewardDescription = "+" + std::to_string(amount)};
    // Only the hint flight has a step under this key, and it shows the real amount, such as "+2",
    // in place of the template's text.
    if (type == DayRewardType::Hint)
        run.overridenPropertiesKeys["hintText"] = steps::TextConfig{run.rewardDescription.value()};

    // The callbacks fire later, during the animation, so they hold copies of these handles and
    // test them instead of reaching through the giver for a view that may be gone.
    const Handle<DailyRewardBaseView> view = view_;
    const Handle<AnimatedHint> hint = system.View().animatedHint;
    const Handle<Node> hintMoveTo = system.View().hintMoveTo;
    run.callbacks = {{"smallRewardShow",
                      [view] {
                          if (view) view->PlayAnimationClip(DailyAnimation::SmallRewardShow);
                      }},
                     {"smallRewardClose",
                      [view] {
                          if (view) view->PlayAnimationClip(DailyAnimation::SmallRewardClose);
                      }},
                     {"hintAppear",
                      [hint, hintMoveTo] {
                          if (hint) hint->PlayHintAppearing(hintMoveTo->AnchoredPosition());
                      }},
                     {"hintRemove", [hint, newHintCount] {
                          // Receives the new total and not the amount gained, so the counter ends
                          // on 5 and not on 2 in a step from 3 to 5.
                          if (hint) hint->PlayHintRemoving(newHintCount);
                      }}};
    const auto& animator = type == DayRewardType::Hint ? system.View().hintAnimator : system.View().pictureAnimator;
    co_await animator->RunAnimationAsync(std::move(run));
}

// The special puzzle does not fly: it is shown in its own view between an opening and a closing
// clip, timed by fixed waits.
Task<> DailyRewardGiver::RunLimitedAnimationAsync(RewardInfo info) {
    systemView_->View().animatedLimitedDayRewardView->Setup(info.Sprite, {});
    view_->PlayAnimationClip(DailyAnimation::BigRewardShow);
    co_await Delay(LimitedShowTime);
    view_->PlayAnimationClip(DailyAnimation::BigRewardClose);
    // Gives the closing clip its second before the task ends, 3 seconds after the opening, so
    // OnAnimationCompleted is not raised while the big reward is still closing.
    co_await Delay(LimitedCloseTime);
}

}  // namespace quillon
