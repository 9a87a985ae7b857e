#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiverData.h"

namespace quillon {

class IAudioManager;
class IBoosterHandlerService;
class IUserProfile;
class LobbyRewardPopupView;

/// Gives a checkpoint's gift and plays it. One for each reward popup.
class LobbyProgressRewardGiver : public TaskOwner {
public:
    LobbyProgressRewardGiver(std::shared_ptr<IBoosterHandlerService> boosterHandlerService,
                             std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<IUserProfile> userProfile)
        : boosterHandlerService_(std::move(boosterHandlerService)),
          audioManager_(std::move(audioManager)),
          userProfile_(std::move(userProfile)) {}

    Event<> OnAnimationStarted;
    /// Once all of the gift has been played.
    Event<> OnAnimationCompleted;

    /// Ends when the gift has been played, or at once when there is nothing to give. False only for a gift that could
    /// not be given, which is shown as kept: then nothing was given, and its checkpoint is not marked.
    Task<bool> Initialize(Handle<LobbyRewardPopupView> view, LobbyProgressRewardGiverData data, std::string source);

private:
    using Rewards = std::map<RewardType, int>;

    Task<bool> GiveRewardToUserAsync(LobbyProgressRewardGiverData data, std::string source);
    /// As received, or no longer owed.
    void MarkCheckpointReceived(int checkpoint) const;
    Task<> ShowKeptAsync(int amount, Vec2 startPosition);
    Task<> StartRewardAnimationAsync(Rewards rewards, Vec2 startPosition, int oldHintsCount);
    Task<> RunScriptableAnimationAsync(RewardType rewardType, int amount, Vec2 startPosition, int newHintsCount);

    std::shared_ptr<IBoosterHandlerService> boosterHandlerService_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IUserProfile> userProfile_;
    Handle<LobbyRewardPopupView> view_;
};

}  // namespace quillon
