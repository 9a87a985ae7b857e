#include "game/Gameplay/src/Feature/Tray/PieceSpreader.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace quillon::PieceSpreader {
namespace {

/// Pieces lie on a lattice of so many steps to a cell, and like to have one step between them.
constexpr int Steps = 3;
/// In the later rounds each piece chooses again, now that it knows of all the others.
constexpr int Rounds = 3;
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
    std::optional<Vec2Int> place;
};

/// For each point of the lattice, how much a cell that lay there would crowd the cells laid so far.
class CrowdingMap {
public:
    explicit CrowdingMap(Vec2Int size) : size_(size), crowding_(static_cast<std::size_t>(size.x) * size.y) {}

    void Lay(Footprint& piece) {
        if (piece.place) Mark(piece, -1);
        piece.place = BestPlace(piece);
        Mark(piece, 1);
    }

private:
    std::size_t IndexOf(Vec2Int point) const { return static_cast<std::size_t>(point.y) * size_.x + point.x; }

    Vec2Int BestPlace(const Footprint& piece) const {
        Vec2Int best{};
        float least = std::numeric_limits<float>::max();
        for (int y = 0; y <= size_.y - piece.size.y; ++y) {
            for (int x = 0; x <= size_.x - piece.size.x; ++x) {
                const Vec2Int place(x, y);
                int crowding = 0;
                for (const Vec2Int& cell : piece.cells) crowding += crowding_[IndexOf(place + cell)];
                if (static_cast<float>(crowding) >= least) continue;

                const float cost = static_cast<float>(crowding) + CostOfDistance * distance(Vec2(place), piece.home);
                if (cost >= least) continue;
                least = cost;
                best = place;
            }
        }
        return best;
    }

    void Mark(const Footprint& piece, int sign) {
        for (const Vec2Int& offset : piece.cells) {
            const Vec2Int cell = piece.place.value_or(Vec2Int()) + offset;
            const Vec2Int from = glm::max(cell - Steps, 0);
            const Vec2Int to = glm::min(cell + Steps, size_ - 1);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    const Vec2Int shared = Steps + 1 - glm::abs(Vec2Int(x, y) - cell);
                    // By depth too, since covering a cell is far worse than touching several.
                    crowding_[IndexOf({x, y})] += sign * shared.x * shared.y * std::min(shared.x, shared.y);
                }
            }
        }
    }

    Vec2Int size_;
    std::vector<int> crowding_;
};

}  // namespace

std::vector<Vec2> Spread(std::span<const Piece> pieces, Vec2 area) {
    const Vec2Int lattice = glm::max(Vec2Int(area * static_cast<float>(Steps)), 0);
    std::vector<Footprint> footprints(pieces.begin(), pieces.end());
    CrowdingMap map(lattice);
    for (int round = 0; round < Rounds; ++round) {
        for (Footprint& piece : footprints) map.Lay(piece);
    }

    const Vec2 margin = (area - Vec2(lattice) / static_cast<float>(Steps)) / 2.0F;
    std::vector<Vec2> middles;
    middles.reserve(footprints.size());
    for (const Footprint& piece : footprints) {
        const Vec2 middle = Vec2(piece.place.value_or(Vec2Int())) + Vec2(piece.size) / 2.0F;
        middles.push_back(margin + middle / static_cast<float>(Steps));
    }
    return middles;
}

}  // namespace quillon::PieceSpreader
