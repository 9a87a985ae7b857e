#pragma once

#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiver.h"
#include "game/Lobby/src/Feature/Rewards/LobbyRewardPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Takes a `LobbyProgressRewardGiverData` under "Parameters", gives it and plays it. It closes by itself, with
/// false when the gift could not be given (and was shown as kept), and true otherwise.
class LobbyRewardPopupPresenter final : public PopupPresenter<LobbyRewardPopupView> {
public:
    LobbyRewardPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                              std::shared_ptr<LobbyProgressRewardGiver> lobbyProgressRewardGiver)
        : PopupPresenter(std::move(popupsViewsSpawner)),
          lobbyProgressRewardGiver_(std::move(lobbyProgressRewardGiver)) {}

private:
    std::string PopupViewPrefabKey() const override { return LobbyRewardPopupView::Key; }
    void AfterSpawn() override;
    Task<> OnClose() override;

    Task<> GiveAndCloseAsync(LobbyProgressRewardGiverData data);

    std::shared_ptr<LobbyProgressRewardGiver> lobbyProgressRewardGiver_;
};

}  // namespace quillon
