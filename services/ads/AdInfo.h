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

}  // namespace quillon
