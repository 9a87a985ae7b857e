#pragma once

#include <string_view>

#include "engine/core/formats/DateFormats.h"
#include "engine/storage/IPreferences.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"

namespace quillon {

/// A time kept among the preferences as a wall-clock text. One that is absent or unreadable was never.
inline UtcTime ReadShowTime(const IPreferences& preferences, std::string_view key) {
    const std::string text = preferences.GetString(key);
    if (text.empty()) return NeverShown;
    return ParseGeneralDateTime(text).value_or(NeverShown);
}

inline void WriteShowTime(IPreferences& preferences, std::string_view key, UtcTime time) {
    preferences.SetString(key, FormatGeneralDateTime(time));
    preferences.Save();
}

}  // namespace quillon
