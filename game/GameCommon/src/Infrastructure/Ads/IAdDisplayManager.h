#pragma once

namespace quillon {

/// Whether this player may be shown an ad at this moment. Each answer is worked out afresh.
class IAdDisplayManager {
public:
    virtual ~IAdDisplayManager() = default;

    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsBannerAdReady() const = 0;
};

}  // namespace quillon
