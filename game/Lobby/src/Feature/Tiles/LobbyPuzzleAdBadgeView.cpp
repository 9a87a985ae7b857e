/*
 * Shows the lock only in the All group while videos are still owed: 1 of 3 reads "1/3", 3 of 3
 * hides it.
 */
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleAdBadgeView.h"

#include <fmt/format.h>

namespace quillon {

void LobbyPuzzleAdBadgeView::Init(LobbyPuzzleGroup groupType, int watched, int required) const {
    if (watched == -1) {
        parts_.container->SetActive(false);
        return;
    }
    parts_.container->SetActive(required - watched > 0 && groupType == LobbyPuzzleGroup::All);
    parts_.counterContainer->SetActive(required > 1);
    if (required >= 2) parts_.counterText->SetText(fmt::format("{0}/{1}", watched, required));
}

}  // namespace quillon
