/*
 * Lights the first `difficulty` stars in one shared gradient and switches the others off.
 */
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemDifficultyView.h"

namespace quillon {

const LobbyDifficultyColors& LobbyPuzzleItemDifficultyView::ColorsFor(int difficulty) const {
    switch (difficulty) {
        case 1: return parts_.veryEasyColors;
        case 3: return parts_.normalColors;
        case 4: return parts_.littleHardColors;
        case 5: return parts_.hardColors;
        default: return parts_.easyColors;
    }
}

void LobbyPuzzleItemDifficultyView::Init(int difficulty) const {
    if (difficulty == -1) {
        GetNode().SetActive(false);
        return;
    }
    const LobbyDifficultyColors& colors = ColorsFor(difficulty);
    // With five stars and a difficulty of 3, indices 0 to 2 show in the normal colours and 3 and 4
    // go off; a difficulty above the row's length lights the whole row.
    for (int star = 0; star < std::ssize(parts_.stars); ++star) {
        Image& image = *parts_.stars[star];
        image.GetNode().SetActive(star < difficulty);
        if (star >= difficulty) continue;
        image.SetColor(colors.top);
        image.SetBottomColor(colors.bottom);
    }
}

}  // namespace quillon
