#include "game/Configurations/src/Feature/Segments/SegmentSelector.h"

#include <algorithm>
#include <compare>

#include "engine/core/Log.h"
#include "engine/core/formats/ParseNumber.h"
#include "engine/core/formats/Split.h"

namespace quillon {
namespace {

constexpr int MostRedirections = 100;

using VersionParts = std::vector<std::string_view>;

/// Parts compare like decimal fractions, so 1.5 is above 1.10. Published bounds are written with that in mind.
std::strong_ordering Compare(VersionParts left, VersionParts right, std::size_t partCount) {
    left.resize(partCount);
    right.resize(partCount);
    for (std::size_t index = 0; index < partCount; ++index) {
        const auto width = std::max(left[index].size(), right[index].size());
        const auto valueOf = [width](std::string_view part) {
            return ParseWrittenInt(std::string(part).append(width - part.size(), '0')).value_or(0);
        };
        if (const auto order = valueOf(left[index]) <=> valueOf(right[index]); std::is_neq(order)) return order;
    }
    return std::strong_ordering::equal;
}

bool AdmitsVersion(const SegmentProperties& segment, std::string_view applicationVersion) {
    const auto version = Split(applicationVersion, '.');
    const auto least = Split(segment.minVersion, '.');
    const auto most = Split(segment.maxVersion, '.');
    // A maximum is compared only as far as it goes: 1.2 admits 1.2.9.
    return (least.empty() || std::is_lteq(Compare(least, version, std::max(least.size(), version.size())))) &&
           std::is_lteq(Compare(version, most, most.size()));
}

bool AdmitsMediaSource(const SegmentProperties& segment, std::string_view mediaSource) {
    const auto& allowed = segment.allowedMediaSources;
    return mediaSource.empty() ? allowed.empty() : std::ranges::find(allowed, mediaSource) != allowed.end();
}

}  // namespace

std::string SegmentSelector::CheckUserSegment(std::string segmentName, std::string_view mediaSource,
                                              bool isNewPlayer) const {
    if (mediaSource.empty() && !isNewPlayer && segmentName.empty()) return DefaultSegmentName;

    for (int redirections = 0; redirections <= MostRedirections; ++redirections) {
        const auto* segment = segmentName.empty() ? nullptr : Find(segmentName);
        if (!segment || (isNewPlayer && segment->forceGoToSegment.empty())) segment = Draw(mediaSource);
        if (!segment) return DefaultSegmentName;
        if (segment->forceGoToSegment.empty()) return segment->id;
        segmentName = segment->forceGoToSegment;
    }
    log::Error("[Configurations] No segment after {} redirections, the last to '{}'. Using '{}'", MostRedirections,
               segmentName, DefaultSegmentName);
    return DefaultSegmentName;
}

std::vector<const SegmentProperties*> SegmentSelector::SelectSegments(bool isTestPlatform,
                                                                      std::string_view mediaSource) const {
    std::vector<const SegmentProperties*> candidates;
    for (const auto& segment : segments_) {
        const auto& properties = segment.segmentPropertiesObject;
        if (AdmitsMediaSource(properties, mediaSource) && segment.segmentName != DefaultSegmentName &&
            properties.weight > 0 && AdmitsVersion(properties, applicationVersion_) &&
            (isTestPlatform || properties.ios)) {
            candidates.push_back(&properties);
        }
    }
    return candidates;
}

const SegmentProperties* SegmentSelector::Find(std::string_view id) const {
    const auto found =
        std::ranges::find_if(segments_, [id](const auto& segment) { return segment.segmentPropertiesObject.id == id; });
    return found == segments_.end() ? nullptr : &found->segmentPropertiesObject;
}

const SegmentProperties* SegmentSelector::Draw(std::string_view mediaSource) const {
    auto candidates = SelectSegments(false, mediaSource);
    if (candidates.empty() && !mediaSource.empty()) candidates = SelectSegments(false, {});
    if (candidates.empty()) return nullptr;

    std::int64_t total = 0;
    for (const auto* candidate : candidates) total += candidate->weight;
    auto rest = static_cast<std::int64_t>(random_.Value() * static_cast<double>(total));
    for (const auto* candidate : candidates) {
        rest -= candidate->weight;
        if (rest < 0) return candidate;
    }
    return candidates.back();
}

}  // namespace quillon
