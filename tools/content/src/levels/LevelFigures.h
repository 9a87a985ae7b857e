#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/content/src/levels/CutLevel.h"

namespace quillon {

/// Sums up levels for the author who tunes them.
class LevelFigures {
public:
    void Add(std::span<const CutLevel> levels);

    /// One line. There must be a level.
    std::string ToString() const;

private:
    std::vector<std::size_t> colourCounts_;
    std::vector<std::size_t> pieceCounts_;
    std::vector<std::size_t> pieceSizes_;
};

}  // namespace quillon
