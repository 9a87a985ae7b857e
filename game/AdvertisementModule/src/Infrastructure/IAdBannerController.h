#pragma once

#include "engine/core/Event.h"
#include "services/ads/AdInfo.h"

namespace quillon {

/// One banner at the top centre of the screen. `IAdDisplayManager` says when it may show.
class IAdBannerController {
public:
    virtual ~IAdBannerController() = default;

    Event<AdInfo> OnImpressionRevenue;

    /// Does nothing until the service has started.
    virtual void ShowBanner() = 0;
    /// Also stops a show that is still on its way.
    virtual void HideBanner() = 0;
};

}  // namespace quillon
