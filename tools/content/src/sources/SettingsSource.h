#pragma once

#include <filesystem>
#include <vector>

#include "tools/content/src/sources/ConfigVariant.h"

namespace quillon {

/// Every variant of every settings record, from settings/. Each record has a "default" variant, and each variant
/// spells out every key, as the game applies one over another when the segment changes.
std::vector<ConfigVariant> ReadSettingsVariants(const std::filesystem::path& content);

}  // namespace quillon
