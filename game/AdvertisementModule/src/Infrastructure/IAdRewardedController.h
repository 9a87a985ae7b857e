#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "services/ads/AdInfo.h"

namespace quillon {

/// Videos that the player chooses to watch for a reward.
class IAdRewardedController {
public:
    virtual ~IAdRewardedController() = default;

    /// After each successful load, with `IsRewardedReady`.
    Event<bool> OnRewardedAdStateChanged;
    /// A show has ended; true when with the reward.
    Event<bool> OnRewardedAdCompleted;
    Event<AdInfo> OnImpressionRevenue;
    Event<> OnRewardedAdHidden;

    virtual bool IsRewardedReady() const = 0;
    /// When the last reward was granted, by the trusted clock. Long ago when there has been none.
    virtual UtcTime LastRewardedShowTime() const = 0;
    /// Does nothing while a video is ready.
    virtual void LoadDefaultRewardedAd(bool isShowPopup) = 0;
    /// Ends as the video begins; the events tell the outcome.
    virtual Task<> ShowRewarded(std::string placementName, bool waitAdLoading) = 0;
    /// True only when the reward was granted.
    virtual Task<bool> ShowRewardedAsync(std::string placement) = 0;
};

}  // namespace quillon
