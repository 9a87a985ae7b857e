#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"

namespace quillon {
namespace {

std::string_view PartOf(std::string_view text, char separator, int index) {
    for (; index > 0; --index) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) throw std::invalid_argument("A part is missing");
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find(separator));
}

int NumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) throw std::invalid_argument(fmt::format("'{}' is no number", text));
    return number;
}

}  // namespace

std::string GridPosition::ToString() const {
    return fmt::format("({}; {})", x, y);
}

std::string InsertedHeaderShape::ToOptimizedString() const {
    return fmt::format("{};{},{},{}", gridPosition.x, gridPosition.y, colorIndex, shapeId);
}

InsertedHeaderShape InsertedHeaderShape::ParseString(std::string_view text) {
    try {
        const auto cell = PartOf(text, ',', 0);
        return {.gridPosition = {NumberOf(PartOf(cell, ';', 0)), NumberOf(PartOf(cell, ';', 1))},
                .colorIndex = NumberOf(PartOf(text, ',', 1)),
                .shapeId = std::string(PartOf(text, ',', 2))};
    } catch (const std::invalid_argument& error) {
        log::Error("Can't parse string to InsertedHeaderShape! {}", error.what());
        return {};
    }
}

}  // namespace quillon
