/*
 * Decides from the user profile, the ad settings and a clock whether an interstitial or a banner
 * may show now. Both checks change nothing and stop at the first "no": profile loaded, enough
 * levels launched, enough time passed. An interstitial must also be clear of the cooldown service,
 * which the banner check does not ask.
 */
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdInterstitialCooldownService.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// The start delays count from the application's start, not from the last ad.
class AdDisplayManager final : public IAdDisplayManager {
public:
    AdDisplayManager(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<AdsSettings> adsSettings,
                     std::shared_ptr<IAdInterstitialCooldownService> cooldownService, std::shared_ptr<IClock> clock)
        : userProfile_(std::move(userProfile)),
          adsSettings_(std::move(adsSettings)),
          cooldownService_(std::move(cooldownService)),
          clock_(std::move(clock)) {}

    bool IsInterstitialAdReady() const override {
        // Comes first, so that launches and the new-user flag are not read from a profile that has
        // yet to load.
        if (!userProfile_->Inited()) return false;
        if (LaunchedLevels() < adsSettings_->interstitialAdStartDelayLevelsAttemps) return false;
        // New and returning users wait for different times, but neither skips the wait, unlike
        // with the banner.
        const int startDelay = userProfile_->IsUserNewlyCreated()
                                   ? adsSettings_->interstitialAdStartDelaySec
                                   : adsSettings_->interstitialAdCooldownFromStartSessionSec;
        if (SecondsSinceStart() < startDelay) return false;
        return !cooldownService_->IsCooldownActive();
    }

    bool IsBannerAdReady() const override {
        if (!userProfile_->Inited()) return false;
        if (LaunchedLevels() < adsSettings_->bannerAdStartDelayLevelsAttempts) return false;
        // A returning user passes at once. With a delay of 60, a new user gets false at 59.5
        // seconds and true at 60.
        return !userProfile_->IsUserNewlyCreated() || SecondsSinceStart() >= adsSettings_->bannerAdStartDelaySec;
    }

private:
    int LaunchedLevels() const { return userProfile_->GetGenericData().levelLaunches; }
    // Read from the monotonic clock, so a change of the device's time does not shift the delays.
    float SecondsSinceStart() const { return static_cast<float>(clock_->Monotonic().count()); }

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<AdsSettings> adsSettings_;
    std::shared_ptr<IAdInterstitialCooldownService> cooldownService_;
    std::shared_ptr<IClock> clock_;
};

}  // namespace quillon
