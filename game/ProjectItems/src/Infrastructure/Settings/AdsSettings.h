#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationSettings.h"

namespace quillon {

/// Where and when ads may show. A flag is on only when it is 1.
struct AdsSettings : ConfigurationSettings<AdsSettings> {
    int bannerAdsAllScreens = 0;
    int rewardedAdsPuzzleOpen = 0;
    int rewardedAdsHintGet = 0;
    int interAdsBeforeLevelStart = 0;
    int interAdsAfterCompletionNotLastLevel = 0;
    int interAdsAfterCompletionLastLevel = 0;
    /// Since start-up, for a new player; so is the banner's.
    int interstitialAdStartDelaySec = 0;
    int bannerAdStartDelaySec = 0;
    /// Levels launched before the first ad. The two keys are spelt differently.
    int interstitialAdStartDelayLevelsAttemps = 0;
    int bannerAdStartDelayLevelsAttempts = 0;
    /// Since start-up, for a returning player.
    int interstitialAdCooldownFromStartSessionSec = 0;
    int interstitialADCooldownSecAfterPreviousInterstitial = 0;
    int interstitialADCooldownSecAfterRewarded = 0;
    int interstitialAfterNotLastColorComplete = 0;

    std::string ConfigName() const override { return "AdsSettings"; }

    bool IsBannerAllScreensAvailable() const { return bannerAdsAllScreens == 1; }
    bool IsRewardedPuzzleOpenAvailable() const { return rewardedAdsPuzzleOpen == 1; }
    bool IsRewardedHintGetAvailable() const { return rewardedAdsHintGet == 1; }
    bool IsInterBeforeLevelStartAvailable() const { return interAdsBeforeLevelStart == 1; }
    bool IsIntersAfterCompletionNotLastAvailable() const { return interAdsAfterCompletionNotLastLevel == 1; }
    bool IsInterAfterCompletionLastAvailable() const { return interAdsAfterCompletionLastLevel == 1; }
    bool IsInterAfterColorComplete() const { return interstitialAfterNotLastColorComplete == 1; }
};
BOOST_DESCRIBE_STRUCT(AdsSettings, (),
                      (bannerAdsAllScreens, rewardedAdsPuzzleOpen, rewardedAdsHintGet, interAdsBeforeLevelStart,
                       interAdsAfterCompletionNotLastLevel, interAdsAfterCompletionLastLevel,
                       interstitialAdStartDelaySec, bannerAdStartDelaySec, interstitialAdStartDelayLevelsAttemps,
                       bannerAdStartDelayLevelsAttempts, interstitialAdCooldownFromStartSessionSec,
                       interstitialADCooldownSecAfterPreviousInterstitial, interstitialADCooldownSecAfterRewarded,
                       interstitialAfterNotLastColorComplete))

}  // namespace quillon
