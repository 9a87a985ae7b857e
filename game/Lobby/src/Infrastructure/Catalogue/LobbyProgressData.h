#pragma once

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class IUserProfile;

/// A puzzle with its saved progress, which may be newer than the puzzle's own copy.
struct LobbyProgressData {
    quillon::PuzzleProgress PuzzleProgress;
    LobbyPuzzlePtr PuzzleData;
};

namespace LobbyDataExtension {

LobbyProgressData GetProgressData(const LobbyPuzzlePtr& puzzleData, const IUserProfile& userProfile);

}  // namespace LobbyDataExtension

}  // namespace quillon
