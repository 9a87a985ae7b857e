/*
 * Declares the card builders; each fills the given root and returns the view added to it, ready to
 * be used as a prefab template.
 */
#pragma once

#include <string>
#include <vector>

#include "game/AdvertisementModule/src/Feature/Cards/AdBannerCardView.h"
#include "game/AdvertisementModule/src/Feature/Cards/AdCardView.h"

namespace quillon {

Handle<AdBannerCardView> BuildAdBannerCard(Node& root);
Handle<AdCardView> BuildInterstitialCard(Node& root);
Handle<AdCardView> BuildRewardedCard(Node& root);
Handle<AdCardView> BuildDebuggerCard(Node& root, const std::vector<std::string>& lines);

}  // namespace quillon
