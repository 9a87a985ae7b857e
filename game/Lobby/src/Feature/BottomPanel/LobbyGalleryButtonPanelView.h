#pragma once

#include "game/Lobby/src/Feature/BottomPanel/LobbyBaseButtonPanelView.h"

namespace quillon {

/// A header for the gallery: puzzles in progress on the left and completed ones on the right, each with its count.
class LobbyGalleryButtonPanelView final : public LobbyBaseButtonPanelView {
public:
    LobbyGalleryButtonPanelView(Parts parts, Handle<Text> inProgressCount, Handle<Text> completedCount)
        : LobbyBaseButtonPanelView(std::move(parts)),
          inProgressCount_(std::move(inProgressCount)),
          completedCount_(std::move(completedCount)) {}

    void Init(bool isInProgressActive, int inProgress, int completed) const {
        if (isInProgressActive) {
            LeftPanelClicked(true);
        } else {
            RightPanelClicked(true);
        }
        inProgressCount_->SetText(std::to_string(inProgress));
        completedCount_->SetText(std::to_string(completed));
    }

private:
    std::string_view LeftAnimName() const override { return "TopMenuLeftPoisitionIdle"; }
    std::string_view RightAnimName() const override { return "TopMenuRigthPositionIdle"; }

    Handle<Text> inProgressCount_;
    Handle<Text> completedCount_;
};

}  // namespace quillon
