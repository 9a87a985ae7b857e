#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry/Color.h"

namespace quillon {

struct FieldData;
struct LevelFieldProgression;

/// A cell that a placed piece covers: its column, and its row from the top.
struct FilledColorGridPosition {
    int x = 0;
    int y = 0;
    Color color;

    bool operator==(const FilledColorGridPosition&) const = default;
};

class IColoredLevelBuilder {
public:
    virtual ~IColoredLevelBuilder() = default;

    /// The cells that the saved pieces cover; nothing when there is no field or no saved piece. A piece that is
    /// malformed, has a colour that the level lacks or leaves the field is skipped.
    virtual std::optional<std::vector<FilledColorGridPosition>> BuildLevelColorProgress(
        const FieldData& fieldData, const LevelFieldProgression& levelProgression) const = 0;
};

}  // namespace quillon
