/*
 * Divides a level into pieces in two steps. Pieces drawn by hand are read and checked first, then
 * the uncovered cells are grouped by colour, split into connected regions and cut at random. Each
 * region is cut several times and the cut with the fewest flaws is kept. All the chance comes from
 * one generator seeded by the level's id, so a change to the order or number of draws changes
 * existing levels.
 */
#include "tools/content/src/levels/Cutter.h"

#include "tools/content/src/levels/RegionCut.h"
#include "tools/content/src/sources/SourceError.h"

namespace quillon {
namespace {

// Smallest and largest wanted size for difficulties 1 to 5. The lookup uses `at(difficulty - 1)`,
// so any other difficulty throws `std::out_of_range`.
constexpr std::array<PieceSizes, 5> SizesByDifficulty = {{{7, 9}, {6, 8}, {5, 8}, {4, 7}, {4, 6}}};
constexpr int Attempts = 12;

std::uint64_t SeedOf(std::string_view id) {
    std::uint64_t seed = 0;
    // The cast gives the same seed whether `char` is signed or not, and overflow simply wraps.
    // "ab" gives 97 * 131 + 98 = 12805.
    for (const char c : id) seed = seed * 131 + static_cast<unsigned char>(c);
    return seed;
}

/// Scraps count most, then shapes that the colour already has, then sizes that the difficulty does not ask for.
int Flaws(const std::vector<CellSet>& pieces, PieceSizes sizes, std::set<std::string> shapes) {
    int flaws = 0;
    for (const CellSet& piece : pieces) {
        const int size = static_cast<int>(piece.size());
        if (size < SmallestGoodPiece) flaws += 4 * (SmallestGoodPiece - size);
        if (!shapes.insert(ShapeIdOf(piece)).second) flaws += 2;
        if (size < sizes.min || size > sizes.max) flaws += 1;
    }
    return flaws;
}

std::vector<CellSet> BestCut(const CellSet& region, PieceSizes sizes, const std::set<std::string>& shapes,
                             Random& random) {
    std::vector<CellSet> best;
    int fewestFlaws = std::numeric_limits<int>::max();
    // Stops at the first flawless cut. Among equally flawed cuts the earliest stays, because only
    // a lower count replaces it.
    for (int attempt = 0; attempt < Attempts && fewestFlaws > 0; ++attempt) {
        std::vector<CellSet> pieces = RegionCut(region, sizes, random).Pieces();
        if (const int flaws = Flaws(pieces, sizes, shapes); flaws < fewestFlaws) {
            fewestFlaws = flaws;
            best = std::move(pieces);
        }
    }
    return best;
}

}  // namespace

std::vector<CellSet> PiecesByHand(const CutLevel& level, const std::vector<std::string>& rows,
                                  const std::filesystem::path& file) {
    if (rows.empty()) return {};
    if (rows.size() != LevelSide ||
        std::ranges::any_of(rows, [](const auto& row) { return row.size() != LevelSide; })) {
        throw SourceError(file, fmt::format("pieces: must be {0} rows of {0} letters", LevelSide));
    }
    std::map<char, CellSet> byLetter;
    // Cells are visited in ascending order, so each piece comes out sorted as `CellSet` requires.
    for (int cell = 0; cell < LevelCellCount; ++cell) byLetter[rows[RowOf(cell)][ColumnOf(cell)]].push_back(cell);
    byLetter.erase('.');

    std::vector<CellSet> pieces;
    for (const auto& [letter, piece] : byLetter) {
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds) throw SourceError(file, fmt::format(R"(the piece "{}" {})", letter, fault));
        };
        require(ConnectedParts(piece).size() == 1, "is not connected");
        require(CellBox::Around(piece).FitsPiece(), fmt::format("is larger than {0}x{0}", MaxPieceSide));
        require(std::ranges::all_of(piece, [&](int cell) { return level.cells[cell] == level.ColourOf(piece); }),
                "covers more than one colour");
        pieces.push_back(piece);
    }
    return pieces;
}

void CutRemainingCells(CutLevel& level, int difficulty) {
    std::array<bool, LevelCellCount> covered{};
    for (const CellSet& piece : level.pieces) {
        for (const int cell : piece) covered[cell] = true;
    }
    std::vector<CellSet> areas(level.colours.size());
    for (int cell = 0; cell < LevelCellCount; ++cell) {
        if (!covered[cell]) areas[level.cells[cell]].push_back(cell);
    }

    Random random(SeedOf(level.id));
    for (const CellSet& area : areas) {
        // Starts empty for each colour, so a shape counts as repeated only within its own colour.
        std::set<std::string> shapes;
        for (const CellSet& region : ConnectedParts(area)) {
            for (CellSet& piece : BestCut(region, SizesByDifficulty.at(difficulty - 1), shapes, random)) {
                // The id must be taken before the move below empties the piece.
                shapes.insert(ShapeIdOf(piece));
                level.pieces.push_back(std::move(piece));
            }
        }
    }
}

}  // namespace quillon
