#include "game/Configurations/src/Feature/Segments/SegmentFileElement.h"

#include "engine/json/Json.h"

namespace quillon {

void SegmentFileElement::SetSegmentPropertiesObject() {
    try {
        segmentPropertiesObject = FromJson<SegmentProperties>(segmentProperties);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("In the properties of segment '{}': {}", segmentName, error.what()));
    }
}

std::vector<SegmentFileElement> ParseSegments(std::string_view text) {
    auto segments = FromJson<std::vector<SegmentFileElement>>(text);
    for (auto& segment : segments) segment.SetSegmentPropertiesObject();
    return segments;
}

}  // namespace quillon
