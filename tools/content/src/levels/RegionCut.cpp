/*
 * Cuts one region at random and then repairs the result. Pieces are grown until no cell is free,
 * scraps are joined to neighbours, and cells still alone get company from the piece next door.
 * `owners_` holds for each cell `Outside`, `Free` or its piece's place in `pieces_`. A replaced
 * piece leaves an empty slot, so that the other places stay valid.
 */
#include "tools/content/src/levels/RegionCut.h"

#include <utility>

namespace quillon {

RegionCut::RegionCut(const CellSet& region, PieceSizes sizes, Random& random) {
    owners_.fill(Outside);
    for (const int cell : region) {
        owners_[cell] = Free;
        for (const int neighbour : NeighboursOf(cell)) ++freeNeighbours_[neighbour];
    }
    // Starting in the tightest corner each time leaves few scraps behind.
    for (CellSet uncut = region; !uncut.empty();
         std::erase_if(uncut, [&](int cell) { return owners_[cell] != Free; })) {
        // Among equally tight cells the lowest number wins, as `uncut` stays in ascending order.
        const int start = std::ranges::min(uncut, {}, [&](int cell) { return freeNeighbours_[cell]; });
        Grow(start, random.Range(sizes.min, sizes.max + 1), random);
    }
    // A joined piece is added at the end of `pieces_`, so this loop reaches it as well and joins
    // it again if it is still too small.
    for (int piece = 0; piece < std::ssize(pieces_); ++piece) {
        if (!pieces_[piece].empty() && pieces_[piece].size() < SmallestGoodPiece) JoinSmallestNeighbour(piece);
    }
    for (const int cell : region) {
        // The owner is looked up afresh for each cell, since an earlier call may have moved it to
        // another piece.
        if (pieces_[owners_[cell]].size() == 1) GiveCompany(cell);
    }
}

std::vector<CellSet> RegionCut::Pieces() const {
    std::vector<CellSet> pieces = pieces_;
    std::erase(pieces, CellSet{});
    return pieces;
}

void RegionCut::Grow(int start, int size, Random& random) {
    // Hemmed-in cells go first, as they would be cut off. Chance outweighs that often enough to vary the shapes.
    constexpr double Chance = 2.5;

    CellSet piece;
    CellSet border;
    CellBox box;
    for (int next = start;;) {
        Take(next, piece);
        box = box.With(next);
        for (const int neighbour : NeighboursOf(next)) {
            // A free cell that touches the piece on two sides is listed twice and so gets two
            // draws below.
            if (owners_[neighbour] == Free) border.push_back(neighbour);
        }
        // Drops cells that are taken or would stretch the box beyond 4 by 4, which keeps the piece
        // within its limits.
        std::erase_if(border, [&](int cell) { return owners_[cell] != Free || !box.With(cell).FitsPiece(); });
        // The border can run out before the size is reached, which is how scraps arise.
        if (border.empty() || std::ssize(piece) == size) break;

        double best = std::numeric_limits<double>::max();
        for (const int cell : border) {
            // The lowest value wins. A cell with 1 free neighbour and a draw of 0.8 gets 3.0, and
            // loses to one with 2 and a draw of 0.1, which gets 2.25.
            const double room = freeNeighbours_[cell] + Chance * random.Value();
            if (room < best) std::tie(best, next) = std::pair(room, cell);
        }
    }
    Store(std::move(piece));
}

void RegionCut::Take(int cell, CellSet& piece) {
    piece.push_back(cell);
    // This is the slot that `Store` will fill, so no other piece may be stored while one is
    // growing.
    owners_[cell] = static_cast<int>(pieces_.size());
    for (const int neighbour : NeighboursOf(cell)) --freeNeighbours_[neighbour];
}

// Tries the join with each adjoining piece and keeps the smallest that fits the size and box
// limits. If none fits, the scrap stays as it is.
void RegionCut::JoinSmallestNeighbour(int piece) {
    CellSet best;
    for (const int cell : pieces_[piece]) {
        for (const int neighbour : NeighboursOf(cell)) {
            const int other = owners_[neighbour];
            if (other == Outside || other == piece) continue;
            CellSet joined = pieces_[other];
            joined.insert(joined.end(), pieces_[piece].begin(), pieces_[piece].end());
            const bool fits = joined.size() <= LargestGoodPiece && CellBox::Around(joined).FitsPiece();
            if (fits && (best.empty() || joined.size() < best.size())) best = std::move(joined);
        }
    }
    // The old slots must be cleared while `owners_` still points to them, as `Store` overwrites
    // the owners.
    for (const int cell : best) pieces_[owners_[cell]].clear();
    if (!best.empty()) Store(std::move(best));
}

/// Takes the adjoining cell from a neighbouring piece, along with any cell that this would leave alone.
void RegionCut::GiveCompany(int single) {
    const auto neighbours = NeighboursOf(single);
    const auto taken = std::ranges::find_if(neighbours, [&](int cell) { return owners_[cell] != Outside; });
    // A region of one cell has nobody to take from and stays a single.
    if (taken == neighbours.end()) return;

    pieces_[owners_[single]].clear();
    CellSet rest = std::exchange(pieces_[owners_[*taken]], {});
    std::erase(rest, *taken);
    CellSet piece = {single, *taken};
    // Taking a cell may split its old piece. From cells 0 to 3, taking 1 leaves 0 alone, which
    // comes along, while 2 and 3 are stored as a piece. Lone cells all adjoin the taken one, so
    // the new piece stays within 3 by 3.
    for (CellSet& part : ConnectedParts(rest)) {
        if (part.size() == 1) {
            piece.push_back(part.front());
        } else {
            Store(std::move(part));
        }
    }
    Store(std::move(piece));
}

// Sorts because cells arrive in the order they were added, while `ColourOf` reads the first cell
// and the outlines use a binary search.
void RegionCut::Store(CellSet piece) {
    std::ranges::sort(piece);
    for (const int cell : piece) owners_[cell] = static_cast<int>(pieces_.size());
    pieces_.push_back(std::move(piece));
}

}  // namespace quillon
