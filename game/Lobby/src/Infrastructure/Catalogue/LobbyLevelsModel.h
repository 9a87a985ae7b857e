#pragma once

#include <memory>
#include <vector>

namespace quillon {

struct LobbyPuzzleData;

/// The player's puzzles, in the four groups that the lobby shows.
class LobbyLevelsModel {
public:
    using Group = std::vector<std::shared_ptr<LobbyPuzzleData>>;

    /// A puzzle that sits in two groups counts twice.
    int TotalPuzzlesUnlocked() const {
        return static_cast<int>(puzzlesNotStartedNew_.size() + puzzlesNotStarted_.size() + puzzlesInProgress_.size() +
                                puzzlesComplete_.size());
    }

private:
    Group puzzlesNotStartedNew_;
    Group puzzlesNotStarted_;
    Group puzzlesInProgress_;
    Group puzzlesComplete_;
};

}  // namespace quillon
