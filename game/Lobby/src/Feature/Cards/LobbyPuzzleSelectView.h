#pragma once

#include "game/Lobby/src/Feature/Cards/LobbyLevelItemView.h"

namespace quillon {

/// The frame around the level that comes next. Its node covers the same rectangle as the pieces' grid.
class LobbyPuzzleSelectView final : public BaseView {
public:
    struct Parts {
        Handle<CanvasGroup> selectionCanvasGroup;
        Handle<Node> selectedLevelTransform;
        Handle<Text> selectedLevelProgress;
    };

    explicit LobbyPuzzleSelectView(Parts parts) : parts_(std::move(parts)) {}

    void SelectLevel(const LobbyLevelItemView& level);
    void UnselectLevel();
    /// With no fade.
    void Clear();

private:
    Parts parts_;
    Tween fading_;
};

}  // namespace quillon
