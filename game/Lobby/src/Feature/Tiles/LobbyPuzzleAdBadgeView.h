#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/Text.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleGroup.h"

namespace quillon {

/// The lock on a puzzle that rewarded videos unlock, with how many of them have been watched.
class LobbyPuzzleAdBadgeView final : public Component {
public:
    struct Parts {
        Handle<Node> container;
        Handle<Node> counterContainer;
        Handle<Text> counterText;
    };

    explicit LobbyPuzzleAdBadgeView(Parts parts) : parts_(std::move(parts)) {}

    /// A `watched` of -1 means that the videos have unlocked the puzzle; the badge then hides and nothing else changes.
    void Init(LobbyPuzzleGroup groupType, int watched, int required) const;

private:
    Parts parts_;
};

}  // namespace quillon
