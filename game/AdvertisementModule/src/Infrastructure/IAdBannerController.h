#pragma once

#include "engine/core/Event.h"
#include "services/ads/AdInfo.h"

namespace quillon {

/// The one banner, at the top of the screen.
class IAdBannerController {
public:
    virtual ~IAdBannerController() = default;

    Event<AdInfo> OnImpressionRevenue;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace quillon
