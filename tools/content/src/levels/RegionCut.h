#pragma once

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "tools/content/src/levels/LevelCells.h"

namespace quillon {

inline constexpr int SmallestGoodPiece = 4;
inline constexpr int LargestGoodPiece = 9;

/// The cell counts that pieces are grown to, both ends included.
struct PieceSizes {
    int min = SmallestGoodPiece;
    int max = LargestGoodPiece;
};

/// One random way to cut a connected region. Every piece is connected and fits a piece's box, and none is a single
/// cell unless the region is.
class RegionCut {
public:
    RegionCut(const CellSet& region, PieceSizes sizes, Random& random);

    std::vector<CellSet> Pieces() const;

private:
    static constexpr int Outside = -2;
    static constexpr int Free = -1;

    void Grow(int start, int size, Random& random);
    void Take(int cell, CellSet& piece);
    void JoinSmallestNeighbour(int piece);
    void GiveCompany(int single);
    void Store(CellSet piece);

    std::array<int, LevelCellCount> owners_{};  ///< A place in `pieces_`, `Free` or `Outside`.
    std::array<int, LevelCellCount> freeNeighbours_{};
    std::vector<CellSet> pieces_;  ///< One that was reshaped is left empty, and stored anew.
};

}  // namespace quillon
