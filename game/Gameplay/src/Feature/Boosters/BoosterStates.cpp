/*
 * These coroutines answer one question for a press of a booster: may this use go ahead, and what
 * should the caller then record? Each returns a StateUseData with the outcome, the amounts given
 * and used, and the state to move to. A refusal can therefore still change the state, as when an
 * empty balance leads to a video offer.
 */
#include "game/Gameplay/src/Feature/Boosters/BoosterStates.h"

#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {

namespace {

// An empty balance leads to Ad only while a video is ready. Otherwise it stays at Count, although
// nothing is left to spend.
BoosterState StateWithNoneLeft(const IAdRewardedController& videos) {
    return videos.IsRewardedReady() ? BoosterState::Ad : BoosterState::Count;
}

}  // namespace

Task<StateUseData> FreeState::IsAbleToUse(std::string, bool boosterCanBeUsed, CancellationToken) {
    co_return boosterCanBeUsed ? Paid() : StateUseData{.newState = BoosterState::Free};
}

CountState::CountState(std::string boosterID, int useCount, std::shared_ptr<IBoosterManager> boosterManager,
                       std::shared_ptr<IAdRewardedController> advertisement)
    : AbstractBoosterState(std::move(boosterID), useCount),
      boosterManager_(std::move(boosterManager)),
      advertisement_(std::move(advertisement)) {}

// The empty check comes before `boosterCanBeUsed`, so a player with none left is led to a video
// even if the booster would do nothing on the board.
Task<StateUseData> CountState::IsAbleToUse(std::string, bool boosterCanBeUsed, CancellationToken) {
    const BoosterInfo booster = co_await boosterManager_->GetBoosterAsync(boosterID_);
    if (booster.Count == 0) co_return StateUseData{.newState = StateWithNoneLeft(*advertisement_)};
    co_return boosterCanBeUsed ? Paid() : StateUseData{.newState = BoosterState::Count};
}

AdState::AdState(std::string boosterID, int useCount, std::shared_ptr<IAdRewardedController> adRewardedController,
                 int adReward, bool isAdAvailable)
    : AbstractBoosterState(std::move(boosterID), useCount),
      adRewardedController_(std::move(adRewardedController)),
      adReward_(adReward),
      isAdAvailable_(isAdAvailable) {}

// The strings are taken by value because the coroutine is suspended during the video and must own
// them until it resumes.
Task<StateUseData> AdState::IsAbleToUse(std::string usageLocation, bool boosterCanBeUsed, CancellationToken token) {
    // A video that was ready when this state was chosen may be gone by the time of the press.
    if (!adRewardedController_->IsRewardedReady()) co_return StateUseData{.newState = BoosterState::Count};

    const bool rewarded = co_await ShowRewardedVideoAsync(boosterID_, std::move(usageLocation));
    // Checked after the wait, since the cancellation may come while the video runs. The default
    // answer then reports no reward.
    if (token.IsCancelled()) co_return StateUseData{};
    if (!rewarded)
        co_return StateUseData{.usedCount = useCount_, .newState = StateWithNoneLeft(*adRewardedController_)};
    // With a reward of 3 and a use count of 1, this reports 3 given and 1 used. The reward is
    // reported even if `boosterCanBeUsed` is false; only `runOnUse` follows that flag.
    co_return StateUseData{.isSuccess = true,
                           .givenCount = adReward_,
                           .usedCount = useCount_,
                           .runOnUse = boosterCanBeUsed,
                           .newState = BoosterState::Count};
}

Task<bool> AdState::ShowRewardedVideoAsync(std::string boosterId, std::string usageLocation) {
    if (!isAdAvailable_) co_return false;
    // The id and the location are joined by a space, so "hint" used from "level" is shown as "hint
    // level".
    co_return co_await adRewardedController_->ShowRewardedAsync(boosterId + " " + usageLocation);
}

}  // namespace quillon
