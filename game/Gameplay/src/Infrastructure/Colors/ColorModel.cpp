/*
 * Keeps a level's colours, the order in which they are to be played and which of them are
 * completed. `Initialize` reads them from the field data, gives each its place in the queue and
 * sorts by it. From then on a colour's position in the list says nothing of its origin index, so
 * lookups search by that index.
 */
#include "game/Gameplay/src/Infrastructure/Colors/ColorModel.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

namespace {

std::string NameOf(ColorQueueType queueType) {
    switch (queueType) {
        case ColorQueueType::Strict: return "Strict";
        case ColorQueueType::Random: return "Random";
        case ColorQueueType::Raise: return "Raise";
    }
    return std::to_string(static_cast<int>(queueType));
}

Color ParseColor(const std::string& text) {
    const auto color = Color::Parse(text);
    // A bad text still yields a colour, so the list keeps its length and the origin indices stay
    // right.
    if (!color) TagLogger::LogError(LogTag::FieldBuilder, fmt::format("Can't parse color: \"{}\"", text));
    return color.value_or(Color::Clear);
}

/// The colours that have pieces, those with the fewest first; among equals, as they first appear.
std::vector<std::string> RaiseOrder(const FieldData& fieldData) {
    // The order of the members is the sort order: fewest pieces, then first seen. No two share
    // `firstSeen`, so the text never decides.
    struct Tally {
        int pieces = 0;
        int firstSeen = 0;
        std::string text;
        auto operator<=>(const Tally&) const = default;
    };

    std::map<int, Tally> tallies;
    for (const auto& [colorIndex, shapeId] : fieldData.field) {
        // A colour that the level lacks is for the field to report.
        if (shapeId.empty() || colorIndex < 1 || colorIndex > std::ssize(fieldData.colors)) continue;
        // Used only when the colour is new; its `firstSeen` is the number of colours met before
        // it. Pieces of colours 2, 1, 2, 3 give colour 2 two pieces and the others one each, so
        // the order is 1, 3, 2.
        const Tally fresh{.firstSeen = static_cast<int>(tallies.size()), .text = fieldData.colors[colorIndex - 1]};
        ++tallies.try_emplace(colorIndex, fresh).first->second.pieces;
    }
    std::set<Tally> order;
    for (const auto& [colorIndex, tally] : tallies) order.insert(tally);

    std::vector<std::string> texts;
    std::ranges::transform(order, std::back_inserter(texts), &Tally::text);
    return texts;
}

}  // namespace

void ColorModel::Initialize(const FieldData& fieldData, ColorQueueType queueType, const std::string& levelId) {
    colors_.clear();
    for (const auto& text : fieldData.colors)
        colors_.push_back({.originIndex = ColorsCount() + 1, .color = ParseColor(text)});
    initialized_ = true;

    const auto queue = QueueOrder(fieldData, queueType, levelId);
    for (ColorInfo& info : colors_) {
        // With colours A, B, C and the queue C, A, B, A gets place 2, B 3 and C 1. A colour that
        // the queue lacks, such as one without pieces under `Raise`, keeps its default
        // `fakeIndex`.
        const auto place = std::ranges::find(queue, fieldData.colors[info.originIndex - 1]);
        if (place != queue.end()) info.fakeIndex = static_cast<int>(place - queue.begin()) + 1;
    }
    // The origin index settles ties, as between colours with the same text, which find the same
    // place in the queue.
    std::ranges::sort(colors_, {}, [](const ColorInfo& info) { return std::pair(info.fakeIndex, info.originIndex); });
}

std::vector<std::string> ColorModel::QueueOrder(const FieldData& fieldData, ColorQueueType queueType,
                                                const std::string& levelId) const {
    TagLogger::Log(LogTag::Gameplay, "Current color queue type: " + NameOf(queueType));
    if (queueType == ColorQueueType::Random) return shuffler_.ShuffleColors(fieldData.colors, levelId);
    return queueType == ColorQueueType::Raise ? RaiseOrder(fieldData) : fieldData.colors;
}

Color ColorModel::GetColorByIndex(int shapeColorIndex) const {
    if (!initialized_) throw std::logic_error("Colors array is null");
    if (shapeColorIndex > ColorsCount()) throw std::out_of_range("Colors array is incorrect");
    // An index below 1 gets past the check above, but `InfoOf` finds no such colour and throws
    // too.
    return InfoOf(shapeColorIndex).color;
}

void ColorModel::CompleteColor(int originIndex, bool triggerEvent) {
    const auto info = std::ranges::find(colors_, originIndex, &ColorInfo::originIndex);
    // An unknown index is ignored here, whereas `InfoOf` throws.
    if (info == colors_.end()) return;

    // Set before the events, so that listeners already see the colour as completed. `triggerEvent`
    // silences only the colour's own event, not the one for the whole level.
    info->isCompleted = true;
    if (triggerEvent) OnColorCompleted.Raise(originIndex);
    if (IsAllColorsCompleted()) OnAllColorsCompleted.Raise();
}

bool ColorModel::IsAllColorsCompleted() const {
    // Also true when there are no colours at all.
    return std::ranges::all_of(colors_, &ColorInfo::isCompleted);
}

const ColorInfo& ColorModel::InfoOf(int originIndex) const {
    const auto info = std::ranges::find(colors_, originIndex, &ColorInfo::originIndex);
    if (info == colors_.end()) throw std::out_of_range(fmt::format("The level has no colour {}", originIndex));
    return *info;
}

}  // namespace quillon
