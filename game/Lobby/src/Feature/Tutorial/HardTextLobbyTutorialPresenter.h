/*
 * Declares the popup presenter that plays the tutorial's last texts and then records the tutorial
 * as finished. The base class calls its overrides around the popup's life, and the task started in
 * AfterSpawn carries the rest.
 */
#pragma once

#include "game/Lobby/src/Feature/Tutorial/HardTextLobbyTutorialView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// The end of the lobby tutorial: three texts that the player taps through.
class HardTextLobbyTutorialPresenter final : public PopupPresenter<HardTextLobbyTutorialView> {
public:
    HardTextLobbyTutorialPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                   std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel)
        : PopupPresenter(std::move(popupsViewsSpawner)),
          globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)) {}

private:
    using Step = HardTextLobbyTutorialView::Step;

    std::string PopupViewPrefabKey() const override { return HardTextLobbyTutorialView::Key; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    Task<> RunHardTextTutorialSkipperAsync(CancellationToken token);

    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    // Its token is held by the detached task, which must stop before the popup goes.
    CancellationSource cancellationTokenSource_;
};

}  // namespace quillon
