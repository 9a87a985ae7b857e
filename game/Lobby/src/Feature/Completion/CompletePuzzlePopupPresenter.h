#pragma once

#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Feature/Completion/CompletePuzzlePopupView.h"
#include "game/Lobby/src/Feature/Rewards/AnimationPopupData.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

class LobbyLevelsModel;

/// Takes the id of a finished puzzle under "LobbyPuzzleId" and an `AnimationPopupData` under "AnimationPopupData",
/// whose screen point is where the picture flies. Closes when it has arrived, or at once without a final picture, and
/// then lets the puzzle's final picture go.
class CompletePuzzlePopupPresenter final : public PopupPresenter<CompletePuzzlePopupView> {
public:
    CompletePuzzlePopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                 std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                 std::shared_ptr<IAudioManager> audioManager)
        : PopupPresenter(std::move(popupsViewsSpawner)),
          lobbyLevelsModel_(std::move(lobbyLevelsModel)),
          audioManager_(std::move(audioManager)) {}

private:
    std::string PopupViewPrefabKey() const override { return CompletePuzzlePopupView::Key; }
    void AfterSpawn() override;
    Task<> OnClose() override;

    void OnAnimationCompleted();

    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<EventCaller> callback_;
    LobbyPuzzlePtr puzzle_;
    Subscription completed_;
};

}  // namespace quillon
