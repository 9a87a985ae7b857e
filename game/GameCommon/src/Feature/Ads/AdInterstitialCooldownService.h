/*
 * Tells whether an interstitial would come too soon after the last interstitial or the last
 * rewarded ad. It stores no times itself: each call reads both show times from the ad controllers
 * and compares them with the current unbiased time.
 */
#pragma once

#include <memory>

#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdInterstitialCooldownService.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"

namespace quillon {

class AdInterstitialCooldownService final : public IAdInterstitialCooldownService {
public:
    AdInterstitialCooldownService(std::shared_ptr<IUnbiasedTime> unbiasedTime,
                                  std::shared_ptr<IAdInterstitialController> interstitialController,
                                  std::shared_ptr<IAdRewardedController> rewardedController,
                                  std::shared_ptr<AdsSettings> adsSettings)
        : unbiasedTime_(std::move(unbiasedTime)),
          interstitialController_(std::move(interstitialController)),
          rewardedController_(std::move(rewardedController)),
          adsSettings_(std::move(adsSettings)) {}

    bool IsCooldownActive() const override {
        // Read once, so that both differences are measured from the same instant.
        const UtcTime now = unbiasedTime_->UtcNow();
        const double sinceInterstitial = SecondsSince(interstitialController_->LastInterstitialShowTime(), now);
        const double sinceReward = SecondsSince(rewardedController_->LastRewardedShowTime(), now);
        // Either limit alone keeps the cooldown active. With limits of 30 after a reward and 60
        // after an interstitial, a reward 40 seconds ago and an interstitial 50 seconds ago still
        // block, since 50 is below 60. At exactly 60 the cooldown is over.
        return sinceReward < adsSettings_->interstitialADCooldownSecAfterRewarded ||
               sinceInterstitial < adsSettings_->interstitialADCooldownSecAfterPreviousInterstitial;
    }

private:
    /// In fractions, so that no difference of two times can overflow.
    static double SecondsSince(UtcTime then, UtcTime now) {
        using Fraction = std::chrono::duration<double>;
        // A show time later than now gives a negative number, which is below any positive limit
        // and so counts as an active cooldown.
        return Fraction(now.time_since_epoch()).count() - Fraction(then.time_since_epoch()).count();
    }

    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IAdInterstitialController> interstitialController_;
    std::shared_ptr<IAdRewardedController> rewardedController_;
    std::shared_ptr<AdsSettings> adsSettings_;
};

}  // namespace quillon
