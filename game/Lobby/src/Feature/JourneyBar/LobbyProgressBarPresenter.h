#pragma once

#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"

namespace quillon {

class IUserProfile;
class JourneyLevelCollection;
class LobbyLevelsModel;
class LobbyProgressModel;

/// Chooses the stretch of the journey that the bar shows, and fetches its rewards' thumbnails.
class LobbyProgressBarPresenter : public TaskOwner {
public:
    LobbyProgressBarPresenter(std::shared_ptr<IUserProfile> userProfile,
                              std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
                              std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                              std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                              std::shared_ptr<IAudioManager> audioManager);

    /// Shows the current checkpoint and, unless `onlyInitialize`, moves to the one that has been reached. Calls back
    /// exactly once: when the bar has come to rest, at once when it has nothing to show, or in `Dispose`.
    void Initialize(LobbyProgressBarView& progressBarView, bool onlyInitialize,
                    std::function<void()> barUpdateCallback);
    Task<> Dispose();

private:
    using Items = std::vector<LobbyProgressBarItemData>;

    Items GenerateCheckpointsData(int currentLevel, int actualLevel, bool onlyInitialize) const;
    LobbyProgressBarItemPositionStatus CalculatePositionStatus(int level) const;
    void ShowReward(LobbyProgressBarItemData& item) const;
    Task<> InitializeAsync(Items items, int currentLevel, int actualLevel, bool onlyInitialize,
                           std::function<void()> barUpdateCallback);
    Task<> TryUpdateCheckpointImages(Items items, CancellationToken token);

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<JourneyLevelCollection> journeyLevelCollection_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
    std::shared_ptr<IAudioManager> audioManager_;
    Handle<LobbyProgressBarView> progressBarView_;
    CancellationSource loading_;
};

}  // namespace quillon
