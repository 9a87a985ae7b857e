#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ContentBackedCollection.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleLevel.h"

namespace quillon {

/// The catalogue. A variant in which a puzzle's id is missing or repeated is refused, and changes nothing.
class PuzzleCollection : public ContentBackedCollection<PuzzleCollection, PuzzleLevel> {
public:
    /// `Items` by id.
    std::map<std::string, Row, std::less<>> Puzzles;

    std::string ConfigName() const override { return "PuzzleCollection"; }
    Row GetItemById(std::string_view id) const override;

private:
    void Use(const std::vector<Row>& rows) override;
};

}  // namespace quillon
