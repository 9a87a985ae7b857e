/*
 * Keeps the puzzle rows both as a list and as an index by id, which lookups use; an unknown id
 * gives null.
 */
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"

#include <stdexcept>

namespace quillon {

PuzzleCollection::Row PuzzleCollection::GetItemById(std::string_view id) const {
    const auto found = Puzzles.find(id);
    return found == Puzzles.end() ? nullptr : found->second;
}

void PuzzleCollection::Use(const std::vector<Row>& rows) {
    // Filled aside, so a throw leaves both members untouched.
    decltype(Puzzles) byId;
    for (const auto& row : rows) {
        // Each earlier row added one entry, so with two stored the failing row is number 3.
        if (row->id.empty()) throw std::invalid_argument(fmt::format("Puzzle number {} has no id", byId.size() + 1));
        if (!byId.emplace(row->id, row).second) {
            throw std::invalid_argument(fmt::format("Two puzzles have the id '{}'", row->id));
        }
    }
    Items = rows;
    Puzzles = std::move(byId);
}

}  // namespace quillon
