#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/Gameplay/src/Feature/Boosters/BoosterStates.h"

namespace quillon {

struct AdsSettings;
struct GameSettings;
class IAnalytics;
class IBoosterHandlerService;
class IBoosterSynchronizationManager;
class IInternetConnectionChecker;

/// Chooses how a booster is paid for, and carries the payment out.
class BoosterStateController : public TaskOwner {
public:
    static constexpr int UseCount = 1;

    BoosterStateController(std::string boosterId, std::shared_ptr<IBoosterManager> boosterManager,
                           std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker,
                           std::shared_ptr<IAdRewardedController> adRewardedController,
                           std::shared_ptr<IAnalytics> analytics,
                           std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager,
                           std::shared_ptr<AdsSettings> adsSettings, std::shared_ptr<GameSettings> gameSettings,
                           std::shared_ptr<IBoosterHandlerService> boosterHandlerService);

    /// A video has become ready, and the state has been chosen again.
    Event<> OnAdStateChanged;

    const std::string& ID() const { return id_; }
    BoosterState CurrentBoosterStateType() const { return state_ ? state_->StateType() : BoosterState::NotInitialized; }
    /// The balance as last known. It stands still while hints are free.
    int Count() const { return count_; }

    /// Waits until the balance is in step with the inventory.
    Task<> InitializeAsync(CancellationToken token);
    Task<> SetFreeState(bool isFree);
    /// One press. Before a state has been chosen it fails, and changes nothing.
    Task<StateUseData> UseBoosterAsync(std::string usageLocation, bool boosterCanBeUsed, CancellationToken token);
    void Dispose() { subscriptions_.Clear(); }

private:
    void SetupData(int boosterCount);
    std::shared_ptr<AbstractBoosterState> CreateState(BoosterState type) const;
    void SendBoosterUsed(const std::string& usageLocation, int usedCount) const;
    void LoadRewardedAd() const;
    void OnInternetStateChanged(bool internetAvailable) const;
    void OnRewardedAdStateChanged();

    std::string id_;
    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker_;
    std::shared_ptr<IAdRewardedController> adRewardedController_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager_;
    std::shared_ptr<AdsSettings> adsSettings_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<IBoosterHandlerService> boosterHandlerService_;
    /// Shared, so that a state that is replaced during its video still answers.
    std::shared_ptr<AbstractBoosterState> state_;
    bool isFree_ = false;
    int count_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace quillon
