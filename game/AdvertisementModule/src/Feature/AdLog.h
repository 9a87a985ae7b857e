#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "services/ads/AdInfo.h"

namespace quillon {

/// Notes what happened to an ad, followed by its unit, format and placement.
inline void LogAd(std::string_view what, const AdInfo& adInfo) {
    log::Info("[ADS] {}{} {} {}", what, adInfo.AdUnitIdentifier, adInfo.AdFormat, adInfo.Placement);
}

}  // namespace quillon
