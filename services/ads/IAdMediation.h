#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/ads/AdInfo.h"

namespace quillon {

/// Loads and shows ads by ad unit. Every outcome comes through its events, on a later frame than the call that
/// led to it, and always on the game's loop.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    Event<> OnSdkInitialized;

    Event<AdInfo> OnBannerLoaded;
    Event<std::string, AdError> OnBannerLoadFailed;
    Event<AdInfo> OnBannerClicked;
    Event<AdInfo> OnBannerRevenuePaid;

    Event<AdInfo> OnInterstitialLoaded;
    Event<std::string, AdError> OnInterstitialLoadFailed;
    Event<AdInfo> OnInterstitialDisplayed;
    Event<AdError, AdInfo> OnInterstitialDisplayFailed;
    Event<AdInfo> OnInterstitialClicked;
    Event<AdInfo> OnInterstitialHidden;
    Event<AdInfo> OnInterstitialRevenuePaid;

    Event<AdInfo> OnRewardedLoaded;
    Event<std::string, AdError> OnRewardedLoadFailed;
    Event<AdInfo> OnRewardedDisplayed;
    Event<AdError, AdInfo> OnRewardedDisplayFailed;
    Event<AdInfo> OnRewardedClicked;
    Event<AdInfo> OnRewardedHidden;
    Event<AdInfo> OnRewardedRevenuePaid;
    /// Comes before the video's `OnRewardedHidden`, and only when it was watched to its end.
    Event<AdReward, AdInfo> OnRewardedReceivedReward;

    /// These four take effect at `InitializeSdk`.
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Ends with `OnSdkInitialized`.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    /// A banner starts hidden, and loads by itself.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    /// While on, a banner that is shown is replaced by a fresh one now and then.
    virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    /// Spends the loaded ad.
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;

    /// A page of the service's own state, for developers.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace quillon
