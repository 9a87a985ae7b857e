/*
 * Declares the presenter of the popup for a newly given puzzle. The base class spawns the view by
 * its key and calls AfterSpawn and BeforeClose; the steps between them are private and are driven
 * by the view's click and by the moments of its animations.
 */
#pragma once

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Feature/NewPuzzles/LobbyReceiveNewPuzzlePopupView.h"
#include "game/Lobby/src/Feature/NewPuzzles/ReceiveNewPuzzleParameters.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Takes `ReceiveNewPuzzleParameters` under "Parameters". Closes once the player has collected the puzzle, or at
/// once without one.
class LobbyReceiveNewPuzzlePopupPresenter final : public PopupPresenter<LobbyReceiveNewPuzzlePopupView> {
public:
    LobbyReceiveNewPuzzlePopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                        std::shared_ptr<IAudioManager> audioManager,
                                        std::shared_ptr<IAnalytics> analytics)
        : PopupPresenter(std::move(popupsViewsSpawner)),
          audioManager_(std::move(audioManager)),
          analytics_(std::move(analytics)) {}

private:
    // The same constant under which LobbyGlobalInstaller registers the view's builder.
    std::string PopupViewPrefabKey() const override { return LobbyReceiveNewPuzzlePopupView::Key; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    void OnCollectButtonClicked();
    Task<> RunScriptableStartAnimationAsync(std::optional<Vec2> startPosition);
    Task<> RunScriptableEndAnimationAsync();
    Task<> RunAnimationAndCloseAsync();
    void SendPuzzleReceivePopupAnalytics(bool isPopupJustOpened) const;

    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IAnalytics> analytics_;
    // Empty until AfterSpawn has read the route's parameters. The animations and the analytics
    // dereference it without a check, so they may run only after AfterSpawn has found a puzzle.
    LobbyPuzzlePtr puzzle_;
    Subscription collected_;
};

}  // namespace quillon
