#pragma once

#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"
#include "game/Theme/Theme.h"

namespace quillon {

/// Where the lobby's tabs place their common top: the journey bar, and under it a header with the settings on the
/// left, the tab's title, and on the right room for the daily reward's icon. Both tabs keep these in one place, so
/// that switching moves nothing but the title and what lies below.
struct LobbyHeader {
    /// Clear of the ad banner along the top of the screen, whether or not one shows.
    static constexpr float JourneyTop = 120;
    static constexpr float Top = JourneyTop + LobbyProgressBarView::Height + theme::Gap;
    static constexpr float Height = 140;
    /// Where the library's own content begins.
    static constexpr float ContentTop = Top + Height + 20;
    /// How far the daily reward's icon hangs its countdown below the header.
    static constexpr float IconOverhang = 40;
};

}  // namespace quillon
