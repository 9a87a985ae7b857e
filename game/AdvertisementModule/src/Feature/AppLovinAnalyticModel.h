/*
 * Declares the ad reporting that joins the user profile, the analytics services and the AppsFlyer
 * milestone settings. Interstitials and rewarded videos each have a call for the start, the end
 * and the viewed count, and the end of a rewarded video includes its count.
 */
#pragma once

#include <memory>
#include <string>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AppsFlyerSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/ads/AdInfo.h"
#include "services/events/IEventAnalyticsService.h"

namespace quillon {

/// Turns what the ad controllers see into analytics events, counters and milestones. Holds no state of its own.
class AppLovinAnalyticModel : public TaskOwner {
public:
    static constexpr auto AdPlatform = "AppLovin";
    // Sent beside the revenue as it comes, with no conversion, so AdInfo::Revenue has to be in
    // this currency.
    static constexpr auto AdCurrency = "USD";

    AppLovinAnalyticModel(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IAnalytics> analytics,
                          std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics,
                          std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics,
                          std::shared_ptr<IEventAnalyticsService> eventAnalytics,
                          std::shared_ptr<AppsFlyerSettings> appsFlyerSettings)
        : userProfile_(std::move(userProfile)),
          analytics_(std::move(analytics)),
          appsFlyerAnalytics_(std::move(appsFlyerAnalytics)),
          firebaseAnalytics_(std::move(firebaseAnalytics)),
          eventAnalytics_(std::move(eventAnalytics)),
          appsFlyerSettings_(std::move(appsFlyerSettings)) {}

    void SendShowBanner();
    void SendShowInterstitial(const std::string& placement);
    // The duration goes out as given; seconds keep it in line with the rewarded event.
    void SendInterstitialClosed(const std::string& placement, double duration);
    void SendAnalyticsInterstitialViewed();
    void SendShowRewarded();
    void SendRewardedAdStarted(const std::string& placement);
    void SendRewardedAdEnded(const std::string& placement, double durationInSeconds);
    void SendAnalyticsRewardedViewed();
    /// Logged to the event-analytics service itself, not through its adapter.
    Task<> SendImpressionFirebaseAsync(AdInfo adInfo);
    // For callers that cannot wait. The coroutine takes its AdInfo by value, so the detached task
    // owns a copy and the caller's may go at once.
    void SendImpressionFirebase(const AdInfo& adInfo) { SendImpressionFirebaseAsync(adInfo).Detach(); }

private:
    // Raises one stored count by one and reports it when the new value is among the milestones.
    void CountViewed(int GeneralAnalytics::* counter, const std::vector<int>& milestones, const std::string& prefix);

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics_;
    std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics_;
    std::shared_ptr<IEventAnalyticsService> eventAnalytics_;
    std::shared_ptr<AppsFlyerSettings> appsFlyerSettings_;
};

}  // namespace quillon
