/*
 * Reports banner, interstitial and rewarded ads along three paths: totals and started or ended
 * events through the general analytics, impressions with their revenue to the event service, and
 * viewed counts kept in the user profile. A viewed count that reaches a milestone from the
 * settings is sent to AppsFlyer and Firebase alike.
 */
#include "game/AdvertisementModule/src/Feature/AppLovinAnalyticModel.h"

#include <algorithm>

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"

namespace quillon {

void AppLovinAnalyticModel::SendShowBanner() {
    analytics_->AddUserProperty(AnalyticUserProperties::TotalBannerAds, 1);
}

void AppLovinAnalyticModel::SendShowInterstitial(const std::string& placement) {
    analytics_->AddUserProperty(AnalyticUserProperties::TotalInterstitialAds, 1);
    analytics_->SendEvent(AnalyticEventNames::InterstitialAdStarted, AnalyticParametersNames::Placement, placement);
}

// Does not raise the viewed count, unlike its rewarded counterpart; that takes a separate call to
// SendAnalyticsInterstitialViewed.
void AppLovinAnalyticModel::SendInterstitialClosed(const std::string& placement, double duration) {
    analytics_->SendEvent(AnalyticEventNames::InterstitialAdEnded, {{AnalyticParametersNames::Placement, placement},
                                                                    {AnalyticParametersNames::Duration, duration}});
}

void AppLovinAnalyticModel::SendAnalyticsInterstitialViewed() {
    CountViewed(&GeneralAnalytics::interViewedCount, appsFlyerSettings_->interstitialAdEnded,
                AnalyticAfNames::InterstitialAdEndedPrefix);
}

void AppLovinAnalyticModel::SendShowRewarded() {
    analytics_->AddUserProperty(AnalyticUserProperties::TotalRewardedAds, 1);
}

void AppLovinAnalyticModel::SendRewardedAdStarted(const std::string& placement) {
    analytics_->SendEvent(AnalyticEventNames::RewardedAdStarted, AnalyticParametersNames::Placement, placement);
}

void AppLovinAnalyticModel::SendRewardedAdEnded(const std::string& placement, double durationInSeconds) {
    analytics_->SendEvent(
        AnalyticEventNames::RewardedAdEnded,
        {{AnalyticParametersNames::Placement, placement}, {AnalyticParametersNames::Duration, durationInSeconds}});
    // The count goes up with every ended video, since nothing here tells one watched through from
    // one closed early.
    SendAnalyticsRewardedViewed();
}

void AppLovinAnalyticModel::SendAnalyticsRewardedViewed() {
    CountViewed(&GeneralAnalytics::rewardedViewedCount, appsFlyerSettings_->rewardedAdEnded,
                AnalyticAfNames::RewardedAdEndedPrefix);
}

Task<> AppLovinAnalyticModel::SendImpressionFirebaseAsync(AdInfo adInfo) {
    eventAnalytics_->LogEvent("ad_impression", {{"ad_platform", AdPlatform},
                                                {"ad_source", adInfo.NetworkName},
                                                {"ad_unit_name", adInfo.AdUnitIdentifier},
                                                {"ad_format", adInfo.AdFormat},
                                                {"value", adInfo.Revenue},
                                                {"currency", AdCurrency}});
    co_return;
}

// The member pointer picks which count of the profile's analytics to raise, so both ad kinds share
// these steps.
void AppLovinAnalyticModel::CountViewed(int GeneralAnalytics::* counter, const std::vector<int>& milestones,
                                        const std::string& prefix) {
    // This is a copy, so the raised count is lost unless it is set back on the profile.
    GenericData data = userProfile_->GetGenericData();
    const int count = ++(data.generalAnalyticData.*counter);
    userProfile_->SetGenericData(data);
    // Only an exact match sends: with milestones 5 and 10, a stored 4 becomes 5 and sends the
    // prefix followed by 5, while 6 sends nothing. A milestone listed twice still sends once.
    if (std::ranges::count(milestones, count) == 0) return;
    const std::string milestone = prefix + std::to_string(count);
    appsFlyerAnalytics_->SendEvent(milestone);
    firebaseAnalytics_->LogEvent(milestone);
}

}  // namespace quillon
