/*
 * Collects colour counts, piece counts and piece sizes over any number of `Add` calls, and reduces
 * them to one line for the report and the contact sheet.
 */
#include "tools/content/src/levels/LevelFigures.h"

#include "tools/content/src/levels/RegionCut.h"

namespace quillon {

void LevelFigures::Add(std::span<const CutLevel> levels) {
    for (const CutLevel& level : levels) {
        colourCounts_.push_back(level.colours.size());
        pieceCounts_.push_back(level.pieces.size());
        for (const CellSet& piece : level.pieces) pieceSizes_.push_back(piece.size());
    }
}

std::string LevelFigures::ToString() const {
    // Both bounds are included. With 3 of 8 pieces in range it gives 37.5, and `percentBetween(1,
    // 1)` is the share of single cells.
    const auto percentBetween = [&](std::size_t min, std::size_t max) {
        const auto count = std::ranges::count_if(pieceSizes_, [&](auto size) { return size >= min && size <= max; });
        return 100.0 * count / pieceSizes_.size();
    };
    // `minmax` must not be given an empty range, hence the need for a level.
    const auto colours = std::ranges::minmax(colourCounts_);
    const auto pieces = std::ranges::minmax(pieceCounts_);
    return fmt::format(
        "{} levels of {} to {} colours and {} to {} pieces; {:.1f}% of the pieces have {} to {} cells, {:.1f}% one",
        pieceCounts_.size(), colours.min, colours.max, pieces.min, pieces.max,
        percentBetween(SmallestGoodPiece, LargestGoodPiece), SmallestGoodPiece, LargestGoodPiece, percentBetween(1, 1));
}

}  // namespace quillon
