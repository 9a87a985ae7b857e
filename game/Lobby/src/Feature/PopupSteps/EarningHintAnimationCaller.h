#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"

namespace quillon {

class GlobalLobbyTutorialModel;
class INavigation;
class IUserProfile;
class LobbyJourneyModel;
class LobbyLibraryView;
class LobbyProgressModel;

/// Gives the hints of a checkpoint that has been reached, once: the gift's popup saves the checkpoint as received
/// in the frame of the grant, and a checkpoint found saved is passed over.
class EarningHintAnimationCaller final : public ILobbyPopUpAnimationCaller, public TaskOwner {
public:
    EarningHintAnimationCaller(std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel,
                               std::shared_ptr<IUserProfile> userProfile,
                               std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel,
                               std::shared_ptr<INavigation> navigation, Handle<LobbyLibraryView> lobbyLibraryView,
                               std::shared_ptr<LobbyProgressModel> lobbyProgressModel)
        : lobbyTutorialModel_(std::move(lobbyTutorialModel)),
          userProfile_(std::move(userProfile)),
          lobbyJourneyModel_(std::move(lobbyJourneyModel)),
          navigation_(std::move(navigation)),
          lobbyLibraryView_(std::move(lobbyLibraryView)),
          lobbyProgressModel_(std::move(lobbyProgressModel)) {}

    /// Fails when the hints were refused, so that the journey waits for them.
    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    void ClearStoredHintsData() const;

    std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
    std::shared_ptr<INavigation> navigation_;
    Handle<LobbyLibraryView> lobbyLibraryView_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
};

}  // namespace quillon
