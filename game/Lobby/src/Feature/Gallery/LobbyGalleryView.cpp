/*
 * Shows either the grid of completed puzzles or the notice, decided once per Init() from the
 * levels model, and relays the settings button's clicks.
 */
#include "game/Lobby/src/Feature/Gallery/LobbyGalleryView.h"

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

namespace quillon {

void LobbyGalleryView::Init(std::shared_ptr<IL12> l12, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                            std::shared_ptr<LobbyCheatModel> lobbyCheatModel) {
    l12_ = std::move(l12);
    lobbyLevelsModel_ = std::move(lobbyLevelsModel);
    lobbyCheatModel_ = std::move(lobbyCheatModel);
    // Read from the model before SetCompletedLevels(), which relies on it. Puzzles completed later
    // do not show until the next Init().
    hasCompletedLevels_ = !lobbyLevelsModel_->PuzzlesComplete().empty();
    SetCompletedLevels();
}

void LobbyGalleryView::SetCompletedLevels() const {
    // The two switches take opposite values, so exactly one of notice and grid is active.
    parts_.completedInfo->SetActive(!hasCompletedLevels_);
    parts_.completedContainer->SetActive(hasCompletedLevels_);
    if (!hasCompletedLevels_) return;
    // Detached, so Init() returns without waiting for the grid to finish showing.
    parts_.completedContainer
        ->Show(lobbyLevelsModel_, LobbyPuzzleGroup::Completed, lobbyLevelsModel_->PuzzlesComplete(), lobbyCheatModel_,
               false, nullptr)
        .Detach();
}

void LobbyGalleryView::SetLocalization(std::string text) const {
    parts_.completedInfoText->SetText(std::move(text));
}

void LobbyGalleryView::Start() {
    // Without a holder there is nothing to relay, and settingsClicks_ stays empty.
    if (parts_.settingsButtonHolder) {
        settingsClicks_ =
            parts_.settingsButtonHolder->OnClickSettingMenu.Subscribe([this] { OnClickSettingMenu.Raise(); });
    }
}

void LobbyGalleryView::OnDestroy() {
    // The handler captures this, so it has to be released before the view goes.
    settingsClicks_.Reset();
    BaseView::OnDestroy();
}

}  // namespace quillon
