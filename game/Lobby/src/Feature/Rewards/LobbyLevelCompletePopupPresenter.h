/*
 * Declares a popup that plays one flight and then closes itself. The key names the view, the spawn
 * hook hands the route's data to the coroutine, and the closing hook stops a flight that is still
 * under way.
 */
#pragma once

#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Feature/Rewards/LevelCompletePopupData.h"
#include "game/Lobby/src/Feature/Rewards/LobbyLevelCompletePopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Takes a `LevelCompletePopupData` under "Parameters", and closes when its piece has landed.
class LobbyLevelCompletePopupPresenter final : public PopupPresenter<LobbyLevelCompletePopupView> {
public:
    LobbyLevelCompletePopupPresenter(std::shared_ptr<IAudioManager> audioManager,
                                     std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : PopupPresenter(std::move(popupsViewsSpawner)), audioManager_(std::move(audioManager)) {}

private:
    std::string PopupViewPrefabKey() const override { return LobbyLevelCompletePopupView::Key; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    Task<> PlayAndCloseAsync(LevelCompletePopupData data);

    // Shared, because the sound callback holds its own copy during the flight.
    std::shared_ptr<IAudioManager> audioManager_;
};

}  // namespace quillon
