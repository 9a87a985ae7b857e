/*
 * Declares the builder of a level's coloured cells, which works from its two arguments and keeps
 * nothing between calls.
 */
#pragma once

#include "game/GameCommon/src/Infrastructure/Levels/IColoredLevelBuilder.h"

namespace quillon {

class ColoredLevelBuilder final : public IColoredLevelBuilder {
public:
    std::optional<std::vector<FilledColorGridPosition>> BuildLevelColorProgress(
        const FieldData& fieldData, const LevelFieldProgression& levelProgression) const override;
};

}  // namespace quillon
