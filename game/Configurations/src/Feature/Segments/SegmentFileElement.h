#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"

namespace quillon {

/// Who a segment is for.
struct SegmentProperties {
    /// What the segment's batch is fetched under.
    std::string id;
    /// Its share of the draw.
    int weight = 0;
    bool android = false;
    /// Stands for every platform but Android.
    bool ios = false;
    /// Empty for no bound.
    std::string minVersion;
    std::string maxVersion;
    /// Empty for the players who have no media source.
    std::vector<std::string> allowedMediaSources;
    /// The id of a segment to take in place of this one.
    std::string forceGoToSegment;
};
BOOST_DESCRIBE_STRUCT(SegmentProperties, (),
                      (id, weight, android, ios, minVersion, maxVersion, allowedMediaSources, forceGoToSegment))

/// A variant that belongs to a segment, and the version that a cached copy of it must have.
struct LinkedConfigVariant {
    std::string configName;
    std::string variantName;
    std::int64_t v = 0;
};
BOOST_DESCRIBE_STRUCT(LinkedConfigVariant, (), (configName, variantName, v))

struct SegmentFileElement {
    std::string segmentName;
    /// Without the list, nothing cached is trusted.
    std::optional<std::vector<LinkedConfigVariant>> linkedConfigs;
    /// The JSON of `segmentPropertiesObject`.
    std::string segmentProperties;
    SegmentProperties segmentPropertiesObject;

    /// Throws `JsonError`.
    void SetSegmentPropertiesObject();
};
BOOST_DESCRIBE_STRUCT(SegmentFileElement, (), (segmentName, linkedConfigs, segmentProperties))

/// A segments file, with each segment's properties read. Throws `JsonError`.
std::vector<SegmentFileElement> ParseSegments(std::string_view text);

}  // namespace quillon
