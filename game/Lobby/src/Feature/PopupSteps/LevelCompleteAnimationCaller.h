#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"
#include "game/Lobby/src/Feature/Flow/LevelCompleteData.h"
#include "game/Lobby/src/Feature/Rewards/LevelCompletePopupData.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyProgressData.h"

namespace quillon {

class CarouselContainer;
class IAnalytics;
class INavigation;
class LobbyJourneyModel;
class LobbyLevelItemView;
class LobbyLevelsModel;
class LobbyProgressModel;

/// Flies the piece of the level just won onto its card, when that level has reached a checkpoint. It does so once
/// for each level played: it forgets the level as the popup opens.
class LevelCompleteAnimationCaller final : public ILobbyPopUpAnimationCaller, public TaskOwner {
public:
    /// `levelCompleteData` belongs to the lobby, and outlives the step.
    LevelCompleteAnimationCaller(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                 std::shared_ptr<INavigation> navigation,
                                 std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                                 LevelCompleteData& levelCompleteData, Handle<CarouselContainer> carouselContainer,
                                 std::shared_ptr<IAnalytics> analytics,
                                 std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel);

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    void SendAnalyticEvents(const LobbyPuzzleData& puzzle) const;
    Handle<LobbyLevelItemView> GetLobbyLevelItemView(const LobbyProgressData& progress) const;
    static LevelCompletePopupData GetPopupData(const LobbyLevelItemView& piece, const Sprite& sprite);

    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
    LevelCompleteData& levelCompleteData_;
    /// Dies with a lobby that closes meanwhile.
    Handle<CarouselContainer> carouselContainer_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
};

}  // namespace quillon
