#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"
#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiverData.h"

namespace quillon {

class GlobalLobbyTutorialModel;
struct JourneyLevelData;
class INavigation;
class IUserProfile;
class LobbyJourneyModel;
class LobbyLibraryView;
class LobbyProgressModel;

/// Gives the hints of a checkpoint that has been reached, once: the gift's popup saves the checkpoint as received
/// in the frame of the grant, and a checkpoint found saved is passed over. A gift that the disk will not take is
/// shown as kept and noted as owed in the save, so that the journey moves on; owed gifts come first in a later pass
/// once the save is on the disk.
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

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    Task<> GiveOwedAsync(CancellationToken token);
    LobbyProgressRewardGiverData GiftOf(const JourneyLevelData& checkpoint) const;
    /// Through the gift's popup: false when the gift was not given.
    Task<bool> GiveAsync(LobbyProgressRewardGiverData gift);
    void NoteOwed(int levelOrder) const;
    void ForgetOwed(int levelOrder) const;
    void ClearStoredHintsData() const;

    std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
    std::shared_ptr<INavigation> navigation_;
    Handle<LobbyLibraryView> lobbyLibraryView_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
};

}  // namespace quillon
