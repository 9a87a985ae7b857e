#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "game/DailyReward/src/Feature/Calendar/BaseDaySlotView.h"
#include "game/UserProfile/src/Infrastructure/Profile/DailyRewardProgression.h"

namespace quillon {

class DailyRewardBaseView;
class DailyRewardSystemView;
class IAnalytics;
class IAudioManager;
class IBoosterHandlerService;
class IDailyModel;
class IPuzzlesHandlerService;
class IUserProfile;

/// Hands a collected day's rewards out, and flies them from the day's slot to where they go.
class DailyRewardGiver final : public TaskOwner {
public:
    /// In the order in which they were added.
    using GivenRewards = std::vector<std::pair<DayRewardType, int>>;

    DailyRewardGiver(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IAnalytics> analytics,
                     std::shared_ptr<IDailyModel> dailyModel, std::shared_ptr<IBoosterHandlerService> boosterHandler,
                     std::shared_ptr<IPuzzlesHandlerService> puzzlesHandler,
                     std::shared_ptr<IAudioManager> audioManager);

    Event<> OnAnimationStarted;
    Event<> OnAnimationCompleted;

    void Initialize(DailyRewardBaseView& view);

    /// Pays the whole recorded debt out through the model (the day's puzzles are the player's already), and then plays
    /// the flights. A refused grant keeps its debt for the next start or collection.
    Task<> GiveRewardToUserAsync(std::vector<std::string> collectedPuzzles,
                                 std::optional<std::string> collectedLimitedPuzzle, Handle<BaseDaySlotView> slot);

private:
    void SendRewardCollectedAnalytics(const BaseDaySlotView& slot);
    Task<> StartRewardAnimationAsync(GivenRewards rewards, Handle<BaseDaySlotView> slot, int oldHintCount);
    Task<> RunFlightAsync(DayRewardType type, int index, int total, int amount, Handle<BaseDaySlotView> slot,
                          int newHintCount);
    Task<> RunLimitedAnimationAsync(RewardInfo info);

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IDailyModel> dailyModel_;
    std::shared_ptr<IBoosterHandlerService> boosterHandler_;
    std::shared_ptr<IPuzzlesHandlerService> puzzlesHandler_;
    std::shared_ptr<IAudioManager> audioManager_;
    Handle<DailyRewardBaseView> view_;
    Handle<DailyRewardSystemView> systemView_;
};

}  // namespace quillon
