#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/src/sources/ConfigVariant.h"

namespace quillon {

/// A group of players with settings of its own.
struct SegmentSource {
    std::string name;
    int weight = 0;
    std::string minVersion;
    std::string maxVersion;
    std::vector<std::string> allowedMediaSources;
    std::string forceGoToSegment;
    std::vector<ConfigVariant> settings;  ///< One variant of each settings record.
};

/// From segments.json and settings/. Names are unique, "default" is among them, and every redirection ends.
std::vector<SegmentSource> ReadSegments(const std::filesystem::path& content);

}  // namespace quillon
