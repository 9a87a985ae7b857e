/*
 * Fills the bar with the raw fraction, while the text gets the floored and clamped percentage: 0.5
 * reads 50, and 1.0 fills the bar but reads 99.
 */
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemProgressView.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quillon {

int LobbyPuzzleItemProgressView::Percent(float progress) {
    return std::clamp(static_cast<int>(std::floor(progress * 100)), 0, 99);
}

void LobbyPuzzleItemProgressView::ChangeState(bool on, float progress) const {
    parts_.progressBarContainer->SetActive(on);
    if (!on) return;
    parts_.image->SetFillAmount(progress);
    parts_.progressText->SetText(std::to_string(Percent(progress)));
}

}  // namespace quillon
