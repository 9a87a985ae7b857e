#pragma once

namespace quillon {

/// Whether an interstitial would come too soon after the last interstitial or the last granted reward.
class IAdInterstitialCooldownService {
public:
    virtual ~IAdInterstitialCooldownService() = default;

    virtual bool IsCooldownActive() const = 0;
};

}  // namespace quillon
