/*
 * Decides how the next hint is paid for and carries out each press. The choice rests on the free
 * flag, the last known balance and whether a rewarded video is ready, and `SetupData` is the one
 * place that makes it. Initialization, presses, the free switch and ad changes all end there. A
 * state object judges a press, and the controller then grants, spends and reports.
 * `InitializeAsync` has to finish before ad and connection changes are followed.
 */
#include "game/Gameplay/src/Feature/Boosters/BoosterStateController.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {

BoosterStateController::BoosterStateController(
    std::string boosterId, std::shared_ptr<IBoosterManager> boosterManager,
    std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker,
    std::shared_ptr<IAdRewardedController> adRewardedController, std::shared_ptr<IAnalytics> analytics,
    std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager,
    std::shared_ptr<AdsSettings> adsSettings, std::shared_ptr<GameSettings> gameSettings,
    std::shared_ptr<IBoosterHandlerService> boosterHandlerService)
    : id_(std::move(boosterId)),
      boosterManager_(std::move(boosterManager)),
      internetConnectionChecker_(std::move(internetConnectionChecker)),
      adRewardedController_(std::move(adRewardedController)),
      analytics_(std::move(analytics)),
      boosterSynchronizationManager_(std::move(boosterSynchronizationManager)),
      adsSettings_(std::move(adsSettings)),
      gameSettings_(std::move(gameSettings)),
      boosterHandlerService_(std::move(boosterHandlerService)) {}

Task<> BoosterStateController::InitializeAsync(CancellationToken token) {
    // Asked for before the waits below, so a video may be ready by the time the first state is
    // chosen.
    LoadRewardedAd();
    // The balance is read only after synchronization, as an earlier reading could be out of date.
    co_await WaitUntil([this] { return boosterSynchronizationManager_->IsSynchronized.Value(); }, token);
    const BoosterInfo booster = co_await boosterManager_->GetBoosterAsync(id_);
    // A cancelled start leaves no state and no subscriptions behind.
    token.ThrowIfCancelled();
    SetupData(booster.Count);

    // Subscribed after the balance is set, so an ad event cannot choose a state from a count that
    // was never read.
    subscriptions_ += adRewardedController_->OnRewardedAdStateChanged.Subscribe([this] { OnRewardedAdStateChanged(); });
    subscriptions_ += internetConnectionChecker_->InternetStateChanged.Subscribe(
        this, &BoosterStateController::OnInternetStateChanged);
}

Task<> BoosterStateController::SetFreeState(bool isFree) {
    isFree_ = isFree;
    BoosterInfo booster;
    // The free state needs no balance, so none is fetched, and `SetupData` leaves `count_` alone.
    // Leaving it reads the real balance again.
    if (!isFree) booster = co_await boosterManager_->GetBoosterAsync(id_);
    SetupData(booster.Count);
}

Task<StateUseData> BoosterStateController::UseBoosterAsync(std::string usageLocation, bool boosterCanBeUsed,
                                                           CancellationToken token) {
    // A press before the first state exists comes to nothing: no grant, no spending and no event.
    if (!state_) co_return StateUseData{};
    const StateUseData data = co_await state_->IsAbleToUse(usageLocation, boosterCanBeUsed, std::move(token));

    int change = 0;
    // Granting comes before spending, so a hint earned by a video can pay for this same press. A
    // refused grant adds nothing to `change`.
    if (data.givenCount > 0 && co_await boosterHandlerService_->GiveBoosterAsync(id_, data.givenCount, usageLocation)) {
        change += data.givenCount;
    }
    // The event and the deduction follow only when the manager accepts the spending.
    if (data.isSuccess && data.runOnUse && co_await boosterManager_->UseBoosterAsync(id_, data.usedCount)) {
        change -= data.usedCount;
        SendBoosterUsed(usageLocation, data.usedCount);
    }
    // From a balance of 0, a grant of 2 and a use of 1 give 1, which moves the controller from
    // `Ad` to `Count`.
    SetupData(count_ + change);
    analytics_->SetUserProperty(AnalyticUserProperties::CurrentHintBalance, count_);

    // A press that failed asks for a video again, so that a later one may have it.
    if (!data.isSuccess) LoadRewardedAd();
    co_return data;
}

void BoosterStateController::SetupData(int boosterCount) {
    BoosterState type = BoosterState::Free;
    if (!isFree_) {
        // A video is offered only when no hint is left and one is ready: 3 hints give `Count`, 0
        // with a video gives `Ad`, and 0 without one stays `Count` with nothing to spend.
        const bool offersVideo = boosterCount <= 0 && adRewardedController_->IsRewardedReady();
        type = offersVideo ? BoosterState::Ad : BoosterState::Count;
        count_ = offersVideo ? 0 : boosterCount;
    }
    // The object is kept while the kind stays the same, so the reward and availability given to an
    // `AdState` are those of the moment it was made.
    if (type != CurrentBoosterStateType()) state_ = CreateState(type);
}

// Whatever is neither `Free` nor `Count` becomes an `AdState`; `SetupData` passes only these three
// kinds.
std::shared_ptr<AbstractBoosterState> BoosterStateController::CreateState(BoosterState type) const {
    if (type == BoosterState::Free) return std::make_shared<FreeState>(id_, UseCount);
    if (type == BoosterState::Count)
        return std::make_shared<CountState>(id_, UseCount, boosterManager_, adRewardedController_);
    return std::make_shared<AdState>(id_, UseCount, adRewardedController_, gameSettings_->hintRewardByADS,
                                     adsSettings_->IsRewardedHintGetAvailable());
}

void BoosterStateController::SendBoosterUsed(const std::string& usageLocation, int usedCount) const {
    // The booster's id is part of the parameter name, and the amount is its value.
    analytics_->SendEvent(AnalyticEventNames::BoosterUsed,
                          {{AnalyticParametersNames::Placement, usageLocation},
                           {AnalyticParametersNames::CurrencyPrefix + id_, std::to_string(usedCount)}});
    analytics_->AddUserProperty(AnalyticUserProperties::TotalHintsUsed, usedCount);
}

void BoosterStateController::LoadRewardedAd() const {
    log::Info("Trying to load rewarded ad...");
    adRewardedController_->LoadDefaultRewardedAd(false);
}

void BoosterStateController::OnInternetStateChanged(bool internetAvailable) const {
    // Losing the connection changes nothing; only its return starts a new request.
    if (!internetAvailable) return;
    log::Warning("Internet connection is available again");
    LoadRewardedAd();
}

void BoosterStateController::OnRewardedAdStateChanged() {
    // Only a video becoming ready matters here. One that stops being ready leaves the state as it
    // is until the next `SetupData`.
    if (!adRewardedController_->IsRewardedReady()) return;
    // Chooses the state before raising the event, so listeners that ask for it see the new one.
    // With no hints left, this is where `Count` turns into `Ad`.
    SetupData(count_);
    OnAdStateChanged.Raise();
}

}  // namespace quillon
