/*
 * Hangs a curtain's work on the hooks of `PopupPresenter`: one step before the view spawns, one
 * after it, and one before it closes. The input blocker and the audio manager are shared with
 * other owners, so this class keeps its own note of whether it holds the blocker.
 */
#pragma once

#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Feature/Loading/LevelLoadingPopupView.h"
#include "game/GameCommon/src/Infrastructure/Loading/IInteractableUI.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// One curtain: blocks input, drops, does what it was asked to hide, and lifts.
class LoadingPopupPresenter final : public PopupPresenter<LevelLoadingPopupView> {
public:
    LoadingPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                          std::shared_ptr<IInteractableUI> interactableUI, std::shared_ptr<IAudioManager> audioManager);

private:
    std::string PopupViewPrefabKey() const override { return LevelLoadingPopupView::Key; }
    Task<> BeforeSpawn() override;
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    Task<> RunUnderCurtainAsync();
    Task<> LiftAsync();
    Task<> ReleaseBlocker();
    // An empty result is a normal answer here, so a caller has to test it before navigating.
    std::optional<Route> FindRoute(std::string_view key) const;
    std::optional<Route> WaitRoute() const;

    std::shared_ptr<IInteractableUI> interactableUI_;
    std::shared_ptr<IAudioManager> audioManager_;
    // False at first, as a new presenter has blocked nothing yet.
    bool holdsBlocker_ = false;
    Subscription waiting_;
};

}  // namespace quillon
