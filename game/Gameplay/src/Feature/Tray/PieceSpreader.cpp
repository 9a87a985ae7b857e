#include "game/Gameplay/src/Feature/Tray/PieceSpreader.h"

#include <algorithm>
#include <limits>

namespace quillon::PieceSpreader {
namespace {

/// Pieces lie on a lattice of so many steps to a cell, and like to have one step between them.
constexpr int Steps = 3;
/// After all have been laid, each piece chooses again so many times, now that it knows of the others.
constexpr int Rounds = 2;
/// Against one step of crowding: a piece goes any distance to be clear.
constexpr float CostOfDistance = 0.01F;

/// A piece in steps, from the bottom left corner of its box.
struct Footprint {
    explicit Footprint(const Piece& piece) {
        Vec2Int corner = piece.cells.front();
        for (const Vec2Int& cell : piece.cells) corner = glm::min(corner, cell);
        for (const Vec2Int& cell : piece.cells) {
            cells.push_back((cell - corner) * Steps);
            size = glm::max(size, cells.back() + Steps);
        }
        home = piece.home * static_cast<float>(Steps) - Vec2(size) / 2.0F;
    }

    std::vector<Vec2Int> cells;
    Vec2Int size{};
    Vec2 home{};
    Vec2Int place{};
};

/// One way to lay the pieces out.
class Arrangement {
public:
    /// Packed, they start from the tray's left edge rather than from their homes, which wastes less room.
    Arrangement(std::span<const Piece> pieces, Vec2Int size, bool packed)
        : pieces_(pieces.begin(), pieces.end()), size_(size), crowding_(static_cast<std::size_t>(size.x) * size.y) {
        for (Footprint& piece : pieces_) Lay(piece, packed ? Vec2(-size.x, 0) : piece.home);
        for (int round = 0; round < Rounds; ++round) {
            overlap_ = 0;
            for (Footprint& piece : pieces_) {
                Mark(piece, -1);
                overlap_ += Lay(piece, piece.home);
            }
        }
    }

    const std::vector<Footprint>& Pieces() const { return pieces_; }
    /// 0 when every piece is clear of the others.
    int Overlap() const { return overlap_; }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

    /// Answers how crowded the piece is in its new place.
    int Lay(Footprint& piece, Vec2 wanted) {
        float least = std::numeric_limits<float>::max();
        int leastCrowding = 0;
        for (int y = 0; y <= size_.y - piece.size.y; ++y) {
            for (int x = 0; x <= size_.x - piece.size.x; ++x) {
                int crowding = 0;
                for (const Vec2Int& cell : piece.cells) crowding += crowding_[IndexOf(x + cell.x, y + cell.y)];
                if (static_cast<float>(crowding) >= least) continue;

                const float cost = static_cast<float>(crowding) + CostOfDistance * distance(Vec2(x, y), wanted);
                if (cost >= least) continue;
                least = cost;
                leastCrowding = crowding;
                piece.place = {x, y};
            }
        }
        Mark(piece, 1);
        return leastCrowding;
    }

    void Mark(const Footprint& piece, int sign) {
        for (const Vec2Int& offset : piece.cells) {
            const Vec2Int cell = piece.place + offset;
            const Vec2Int from = glm::max(cell - Steps, 0);
            const Vec2Int to = glm::min(cell + Steps, size_ - 1);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    const int wide = Steps + 1 - std::abs(x - cell.x);
                    const int high = Steps + 1 - std::abs(y - cell.y);
                    // By depth too, since covering a cell is far worse than touching several.
                    crowding_[IndexOf(x, y)] += sign * wide * high * std::min(wide, high);
                }
            }
        }
    }

    std::vector<Footprint> pieces_;
    Vec2Int size_;
    /// For each point of the lattice, how much a cell that lay there would crowd the cells laid so far.
    std::vector<int> crowding_;
    int overlap_ = 0;
};

}  // namespace

std::vector<Vec2> Spread(std::span<const Piece> pieces, Vec2 area) {
    const Vec2Int lattice = glm::max(Vec2Int(area * static_cast<float>(Steps)), 0);
    Arrangement best(pieces, lattice, false);
    if (best.Overlap() > 0)
        best = std::ranges::min(best, Arrangement(pieces, lattice, true), {}, &Arrangement::Overlap);

    const Vec2 margin = (area - Vec2(lattice) / static_cast<float>(Steps)) / 2.0F;
    std::vector<Vec2> middles;
    middles.reserve(pieces.size());
    for (const Footprint& piece : best.Pieces()) {
        middles.push_back(margin + (Vec2(piece.place) + Vec2(piece.size) / 2.0F) / static_cast<float>(Steps));
    }
    return middles;
}

}  // namespace quillon::PieceSpreader
