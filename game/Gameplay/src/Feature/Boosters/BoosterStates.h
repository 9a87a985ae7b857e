/*
 * Paying for a booster is split into interchangeable states: free use, spending from the balance,
 * and watching a video. The owner holds one through the abstract base, asks it with IsAbleToUse,
 * and acts on the StateUseData that comes back. States don't replace themselves; they name the
 * next one in `newState`, and the owner makes the switch.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Gameplay/src/Feature/Boosters/BoosterState.h"

namespace quillon {

class IAdRewardedController;
class IBoosterManager;

/// One way to pay. It decides whether a use may go ahead, and changes no balance itself.
class AbstractBoosterState : public TaskOwner {
public:
    // `useCount` is what a use costs, and it goes into the answer as `usedCount`.
    AbstractBoosterState(std::string boosterID, int useCount) : boosterID_(std::move(boosterID)), useCount_(useCount) {}
    virtual ~AbstractBoosterState() = default;

    virtual BoosterState StateType() const = 0;
    /// `boosterCanBeUsed` says whether the booster would do anything on the board.
    virtual Task<StateUseData> IsAbleToUse(std::string usageLocation, bool boosterCanBeUsed,
                                           CancellationToken token) = 0;

protected:
    // The shared answer for a use that goes ahead without a video. It gives no reward, so
    // `givenCount` keeps its default.
    StateUseData Paid() const {
        return {.isSuccess = true, .usedCount = useCount_, .runOnUse = true, .newState = BoosterState::Count};
    }

    std::string boosterID_;
    int useCount_;
};

// Asks neither the inventory nor the ad service, so its answer depends on `boosterCanBeUsed`
// alone.
class FreeState final : public AbstractBoosterState {
public:
    using AbstractBoosterState::AbstractBoosterState;

    BoosterState StateType() const override { return BoosterState::Free; }
    Task<StateUseData> IsAbleToUse(std::string usageLocation, bool boosterCanBeUsed, CancellationToken token) override;
};

// Reads the balance anew through the manager at each press, and holds no copy of it.
class CountState final : public AbstractBoosterState {
public:
    CountState(std::string boosterID, int useCount, std::shared_ptr<IBoosterManager> boosterManager,
               std::shared_ptr<IAdRewardedController> advertisement);

    BoosterState StateType() const override { return BoosterState::Count; }
    Task<StateUseData> IsAbleToUse(std::string usageLocation, bool boosterCanBeUsed, CancellationToken token) override;

private:
    std::shared_ptr<IBoosterManager> boosterManager_;
    // Only asked whether a video is ready once the balance is empty; this state shows none.
    std::shared_ptr<IAdRewardedController> advertisement_;
};

class AdState final : public AbstractBoosterState {
public:
    AdState(std::string boosterID, int useCount, std::shared_ptr<IAdRewardedController> adRewardedController,
            int adReward, bool isAdAvailable);

    BoosterState StateType() const override { return BoosterState::Ad; }
    Task<StateUseData> IsAbleToUse(std::string usageLocation, bool boosterCanBeUsed, CancellationToken token) override;

private:
    Task<bool> ShowRewardedVideoAsync(std::string boosterId, std::string usageLocation);

    std::shared_ptr<IAdRewardedController> adRewardedController_;
    // Reported as `givenCount` after a rewarded video. Adding it to the balance is left to the
    // caller.
    int adReward_;
    // Fixed when the state is made. If it is false, no video is requested, even when one is ready.
    bool isAdAvailable_;
};

}  // namespace quillon
