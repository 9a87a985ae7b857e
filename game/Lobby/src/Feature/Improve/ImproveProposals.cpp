/*
 * Chooses the puzzles to propose next in one pass over the list. The pass fills two slots, one for
 * a puzzle of equal difficulty and one for a puzzle a step away, and the steps after it deal with
 * an empty or half-filled result.
 */
#include "game/Lobby/src/Feature/Improve/ImproveProposals.h"

#include <algorithm>
#include <cstdlib>

namespace quillon {

LobbyPuzzles PickImproveProposals(const LobbyPuzzles& incomplete, std::string_view currentId, int difficulty,
                                  int count) {
    const auto size = static_cast<std::size_t>(count);
    // With a count of 2, a list of two or fewer comes back whole, before any of the tests below.
    if (incomplete.size() <= size) return incomplete;

    LobbyPuzzlePtr same;
    LobbyPuzzlePtr near;
    LobbyPuzzles picked;
    for (const auto& puzzle : incomplete) {
        if (puzzle->PuzzleLevel->id == currentId || !puzzle->IsPrimaryContentLoaded()) continue;
        // The distance has no sign: for a difficulty of 3, puzzles of 2 and of 4 both give 1, and
        // whichever comes first in the list takes the slot.
        const int step = std::abs(puzzle->PuzzleLevel->difficulty - difficulty);
        if (!same && step == 0) {
            picked.push_back(same = puzzle);
        } else if (!near && step == 1) {
            picked.push_back(near = puzzle);
        }
        if (same && near) break;
    }
    // The early return above leaves more than `count` entries here, so the range cannot run past
    // the end.
    if (picked.empty()) return {incomplete.begin(), incomplete.begin() + count};
    if (picked.size() == 1) {
        const auto other = std::ranges::find_if(incomplete, [&](const LobbyPuzzlePtr& puzzle) {
            const std::string& id = puzzle->PuzzleLevel->id;
            return id != picked.front()->PuzzleLevel->id && id != currentId;
        });
        if (other != incomplete.end()) picked.push_back(*other);
    }
    return picked;
}

}  // namespace quillon
