#pragma once

#include <array>

#include "game/Lobby/src/Feature/BottomPanel/LobbyBaseButtonPanelView.h"

namespace quillon {

/// The library's tab and the gallery's. It is drawn above the gallery, which it also closes.
class LobbyBottomPanelView final : public LobbyBaseButtonPanelView {
public:
    /// What it covers of the bottom of the screen, in units.
    static constexpr float Height = 210;

    explicit LobbyBottomPanelView(Parts parts) : LobbyBaseButtonPanelView(std::move(parts)) {}

    std::array<Handle<ButtonPanelView>, 2> GetButtons() const { return {parts_.leftBtn, parts_.rightBtn}; }
};

/// Places `root` at the bottom of its parent.
Handle<LobbyBottomPanelView> BuildLobbyBottomPanel(Node& root);

}  // namespace quillon
