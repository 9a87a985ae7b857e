#pragma once

#include <string>

namespace quillon {

/// What the mediation service tells of an ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    std::string NetworkName;
    double Revenue = 0;  ///< in US dollars
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    std::string RevenuePrecision;
    std::string WaterfallInfo;
    std::string DspName;
};

/// Why an ad could not be loaded or shown.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    NotInitialized = -5,
    AdNotReady = -24,
    FullscreenAdAlreadyShowing = -23,
};

struct AdError {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string Message;
};

/// What a rewarded video gives, as the service words it.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace quillon
