#pragma once

#include <string>
#include <vector>

#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItem.h"

namespace quillon {

/// The order in which a level's colours are offered.
enum class ColorQueueType { Strict = 1, Random = 2, Raise = 3 };

/// One cell of a level.
struct ShapeData {
    /// Into `FieldData::colors`, from 1; 0 for a cell that is not part of the picture.
    int colorIndex = 0;
    /// The piece whose header lies here (see `PatternConfig`); empty on every other cell.
    std::string shapeId;

    bool operator==(const ShapeData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ShapeData, (), (colorIndex, shapeId))

struct FieldData {
    /// In reading order, from the top row.
    std::vector<ShapeData> field;
    /// Such as "#3B2F4A".
    std::vector<std::string> colors;
};
BOOST_DESCRIBE_STRUCT(FieldData, (), (field, colors))

struct LevelData : ConfiguredItem<LevelData> {
    /// Its trailing digits are the level's number.
    std::string levelId;
    FieldData gridConfig;
    /// The fewest moves that complete the level.
    int actions = 0;
    ColorQueueType colorQueue{};

    /// A level is found under its `levelId`, whatever its row's `id` says.
    void FillFrom(LevelData parsed) {
        *this = std::move(parsed);
        id = levelId;
    }
};
BOOST_DESCRIBE_STRUCT(LevelData, (IdentifiedItem), (levelId, gridConfig, actions, colorQueue))

}  // namespace quillon
