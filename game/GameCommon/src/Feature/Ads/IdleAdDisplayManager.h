/*
 * Answers no to the interstitial and the banner question alike, with no dependencies or state.
 */
#pragma once

#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"

namespace quillon {

/// Never allows an ad.
class IdleAdDisplayManager final : public IAdDisplayManager {
public:
    bool IsInterstitialAdReady() const override { return false; }
    bool IsBannerAdReady() const override { return false; }
};

}  // namespace quillon
