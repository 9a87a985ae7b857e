#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/BottomPanel/ButtonPanelView.h"
#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"

namespace quillon {

class INavigation;
class LobbyLevelsModel;

/// Flies a picture whose levels are all done to the gallery's tab.
class PuzzleCompletedAnimationCaller final : public ILobbyPopUpAnimationCaller, public TaskOwner {
public:
    /// `buttons` are the bottom panel's tabs: the library's, then the gallery's.
    PuzzleCompletedAnimationCaller(std::shared_ptr<INavigation> navigation,
                                   std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, std::string puzzleId,
                                   std::array<Handle<ButtonPanelView>, 2> buttons)
        : navigation_(std::move(navigation)),
          lobbyLevelsModel_(std::move(lobbyLevelsModel)),
          puzzleId_(std::move(puzzleId)),
          buttons_(std::move(buttons)) {}

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::string puzzleId_;
    std::array<Handle<ButtonPanelView>, 2> buttons_;
};

}  // namespace quillon
