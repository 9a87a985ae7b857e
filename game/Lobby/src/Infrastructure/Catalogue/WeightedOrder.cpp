/*
 * Draws puzzles one at a time without putting them back, each draw weighing those that remain.
 */
#include "game/Lobby/src/Infrastructure/Catalogue/WeightedOrder.h"

#include <optional>

#include "engine/core/Random.h"

namespace quillon {

namespace {

/// The first whose cumulative percentage reaches `chance`. Rounding can leave the last just short of 100.
std::optional<std::size_t> GetPuzzleIndexByProbability(const std::vector<int>& weights, std::int64_t total,
                                                       int chance) {
    float cumulative = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Weights 1 and 3 reach 25 and then 100, so a chance of 26 picks the second.
        cumulative += static_cast<float>(weights[i]) / static_cast<float>(total) * 100;
        if (cumulative >= static_cast<float>(chance)) return i;
    }
    return std::nullopt;
}

}  // namespace

LobbyPuzzles InWeightedOrder(const LobbyPuzzles& puzzles, Random& random) {
    std::vector<int> weights;
    std::int64_t total = 0;
    for (const auto& puzzle : puzzles) total += weights.emplace_back(puzzle->PuzzleLevel->weight);

    LobbyPuzzles ordered;
    while (total >= 1) {
        // A draw that picks nothing changes nothing, and the loop draws again.
        if (const auto pick = GetPuzzleIndexByProbability(weights, total, random.Range(1, 101))) {
            ordered.push_back(puzzles[*pick]);
            // A zeroed weight keeps the indices matched to the puzzles, and lowering the total
            // rescales the rest to 100.
            total -= std::exchange(weights[*pick], 0);
        }
    }
    return ordered;
}

}  // namespace quillon
