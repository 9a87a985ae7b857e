#pragma once

#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarItemViews.h"

namespace quillon {

/// The checkpoint that the journey bar shows as active. Its view dies when the bar replaces it.
struct ProgressBarInfo {
    int Level = 0;
    Handle<BaseLobbyProgressBarItemView> View;
};

}  // namespace quillon
