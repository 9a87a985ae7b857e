/*
 * Turns a shape id into cell offsets in two steps: the first splits the id and reads its parts,
 * the second walks the mask and places a cell for each '1'. The range of the column count and the
 * characters of the mask are checked only in the second, so a config can exist that the second
 * still refuses.
 */
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/formats/ParseNumber.h"
#include "engine/core/formats/Split.h"

namespace quillon {

PatternConfig PatternConfig::TryConvertPatternToConfig(std::string_view pattern) {
    const auto parts = Split(pattern, '_');
    // Parts after the third are ignored.
    if (parts.size() < 3) {
        throw std::invalid_argument(fmt::format("Invalid pattern! [{}] has fewer than three parts!", pattern));
    }
    const auto columnCount = ParseWrittenInt(parts[1]);
    if (!columnCount) {
        throw std::invalid_argument(
            fmt::format("Invalid pattern! Can't parse columnCountString [{}] to int!", parts[1]));
    }
    const auto cellCount = std::ranges::count(parts[2], '1');
    if (cellCount == 0) throw std::invalid_argument("Invalid pattern! Available cell count is 0!");
    return {*columnCount, static_cast<int>(cellCount), std::string(parts[2])};
}

std::vector<Vec2Int> PatternConfig::GetRelatedCellsIndexPositions(const PatternConfig& config) {
    const int columns = config.columnCount_;
    // The index is divided by this below, so zero must not get through.
    if (columns < 1) {
        throw std::invalid_argument(fmt::format("Invalid pattern! Column count [{}] is below 1!", columns));
    }

    std::vector<Vec2Int> cells;
    cells.reserve(static_cast<std::size_t>(config.cellCount_));
    Vec2Int header{};
    for (int index = 0; const char place : config.chars_) {
        if (place < '0' || place > '9') {
            throw std::invalid_argument(fmt::format("Invalid pattern! Can't parse [{}] to int!", place));
        }
        if (place == '1') {
            const Vec2Int cell(index % columns, -(index / columns));
            // The first cell found becomes the origin, so later offsets can point left: "3_2_0111"
            // has its header at (1, 0) and gives (0, 0), (-1, -1) and (0, -1).
            if (cells.empty()) header = cell;
            cells.push_back(cell - header);
        }
        ++index;
    }
    return cells;
}

}  // namespace quillon
