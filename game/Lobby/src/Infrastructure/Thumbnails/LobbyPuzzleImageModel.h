#pragma once

#include <memory>
#include <set>

#include "engine/tasks/Task.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyProgressData.h"

namespace quillon {

class LobbyPuzzleLoadService;

/// Makes the lobby's thumbnails: the final picture of a finished puzzle, and the pixel picture of any other.
class LobbyPuzzleImageModel : public TaskOwner {
public:
    explicit LobbyPuzzleImageModel(std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService)
        : lobbyPuzzleLoadService_(std::move(lobbyPuzzleLoadService)) {}

    /// Never fails: the puzzle's status says what came of it.
    Task<> UpdateSpriteAsync(LobbyProgressData progressData);
    /// Makes the thumbnails that have failed count as not yet asked for.
    void ResetAllFailLoadedPuzzles();

    void UpdateLoadingState(const LobbyProgressData& progressData);
    /// Cuts the pixel picture into levels and puts it together again. False when there is nothing to cut.
    static bool UpdatePixelatedSprite(const LobbyProgressData& progressData);

private:
    std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService_;
    std::set<LobbyPuzzlePtr> failLoadedProgresses_;
};

}  // namespace quillon
