#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "services/ads/AdInfo.h"

namespace quillon {

/// The time of an ad that was never shown: the first day of year 1, as the stored form has no earlier one.
inline constexpr UtcTime NeverShown = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// Shows full-screen ads whenever it is asked. `IAdDisplayManager` says when to ask.
class IAdInterstitialController {
public:
    virtual ~IAdInterstitialController() = default;

    Event<AdInfo> OnImpressionRevenue;

    /// When the last one was closed, by the trusted clock. Long ago when there has been none.
    virtual UtcTime LastInterstitialShowTime() const = 0;
    /// True once an ad has been shown and closed; false when none was shown.
    virtual Task<bool> ShowInterstitial(std::string placementName, bool waitAdLoading) = 0;
};

}  // namespace quillon
