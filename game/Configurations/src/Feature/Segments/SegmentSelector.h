#pragma once

#include <span>

#include "engine/core/Random.h"
#include "game/Configurations/src/Feature/Segments/SegmentFileElement.h"

namespace quillon {

inline constexpr auto DefaultSegmentName = "default";

/// Chooses a player's segment from a segments file. It refers to what it is given, so it is made for the occasion.
class SegmentSelector {
public:
    SegmentSelector(std::span<const SegmentFileElement> segments, std::string applicationVersion, Random& random)
        : segments_(segments), applicationVersion_(std::move(applicationVersion)), random_(random) {}

    /// The id of the segment. A returning player keeps the one they have, unless it redirects; a new one is drawn.
    std::string CheckUserSegment(std::string segmentName, std::string_view mediaSource, bool isNewPlayer) const;

    /// The segments that may be drawn, in the file's order. On a test platform, the platform does not matter.
    std::vector<const SegmentProperties*> SelectSegments(bool isTestPlatform, std::string_view mediaSource) const;

private:
    const SegmentProperties* Find(std::string_view id) const;
    const SegmentProperties* Draw(std::string_view mediaSource) const;

    std::span<const SegmentFileElement> segments_;
    std::string applicationVersion_;
    Random& random_;
};

}  // namespace quillon
