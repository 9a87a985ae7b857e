/*
 * Turns a placed piece into a compact text and back. Reading splits the text at the commas and
 * then its first part at the semicolon. The helpers report a missing part or a bad number by an
 * exception, which `ParseString` turns into a log entry and an empty value.
 */
#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/formats/ParseNumber.h"
#include "engine/core/formats/Split.h"

namespace quillon {
namespace {

std::string_view PartOf(std::string_view text, char separator, std::size_t index) {
    const auto parts = Split(text, separator);
    if (index >= parts.size()) throw std::invalid_argument("A part is missing");
    return parts[index];
}

int NumberOf(std::string_view text) {
    const auto number = ParseWrittenInt(text);
    // The same exception type as in `PartOf`, so that the one handler in `ParseString` catches
    // both.
    if (!number) throw std::invalid_argument(fmt::format("'{}' is no number", text));
    return *number;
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
        // From "12;3,0,L4" the cell is "12;3", which gives x 12 and y 3; then come colour 0 and
        // shape "L4".
        return {.gridPosition = {NumberOf(PartOf(cell, ';', 0)), NumberOf(PartOf(cell, ';', 1))},
                .colorIndex = NumberOf(PartOf(text, ',', 1)),
                .shapeId = std::string(PartOf(text, ',', 2))};
    } catch (const std::invalid_argument& error) {
        log::Error("Can't parse string to InsertedHeaderShape! {}", error.what());
        return {};
    }
}

}  // namespace quillon
