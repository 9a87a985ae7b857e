/*
 * Fills the library screen from the levels model and passes each build of the carousel on as
 * OnGridReady. Init subscribes and then does the first UpdatePuzzles; later refreshes need only
 * UpdatePuzzles. The tutorial hand is made on demand, and the view drops it when destroyed, before
 * it raises OnViewDestroyed.
 */
#include "game/Lobby/src/Feature/Library/LobbyLibraryView.h"

#include <algorithm>

#include "engine/ui/graphics/CanvasGroup.h"
#include "game/GameCommon/src/Infrastructure/Extensions/ListExtensions.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

namespace quillon {

void LobbyLibraryView::Init(const std::shared_ptr<LobbyLevelsModel>& lobbyLevelsModel, bool isUpdateScrollItems,
                            bool orderNotStartedByLevelsCount) {
    // Subscribed before the first UpdatePuzzles, so that a build set off by its Show is relayed
    // too.
    carouselRelay_ = parts_.carouselContainer->OnCarouselBuilt.Subscribe([this] { OnGridReady.Raise(); });
    UpdatePuzzles(lobbyLevelsModel, isUpdateScrollItems, orderNotStartedByLevelsCount);
}

void LobbyLibraryView::UpdatePuzzles(const std::shared_ptr<LobbyLevelsModel>& lobbyLevelsModel,
                                     bool isUpdateScrollItems, bool orderNotStartedByLevelsCount) const {
    const bool allComplete = lobbyLevelsModel->IsAllLevelsComplete();
    parts_.allPuzzlesComplete->SetActive(allComplete);
    if (allComplete) return parts_.carouselContainer->Hide();

    LobbyPuzzles notStarted = lobbyLevelsModel->PuzzlesNotStarted();
    if (orderNotStartedByLevelsCount) {
        // Only this list is sorted, and stably: puzzles with equal levelsCount keep the model's
        // order, and none can move ahead of those in progress or the new ones.
        ListExtensions::StableSort(notStarted, [](const auto& puzzle) { return puzzle->PuzzleLevel->levelsCount; });
    }
    LobbyPuzzles puzzles = lobbyLevelsModel->PuzzlesInProgress();
    std::ranges::copy(lobbyLevelsModel->PuzzlesNotStartedNew(), std::back_inserter(puzzles));
    std::ranges::copy(notStarted, std::back_inserter(puzzles));
    parts_.carouselContainer->Show(lobbyLevelsModel, std::move(puzzles), isUpdateScrollItems);
}

void LobbyLibraryView::ShowPointer() {
    // Repeated calls reuse one service and only start the animation again.
    if (!handPointerService_)
        handPointerService_.emplace(parts_.staticHandPointerPrefab, *parts_.tutorialPointerTransform,
                                    parts_.fingerSortOrder);
    handPointerService_->StartHandAnimationAsync(GetNode()).Detach();
}

void LobbyLibraryView::SetVisible(bool visible) const {
    // Only the alpha changes. The node stays active, so the carousel and its subscription are
    // kept.
    parts_.canvasGroup->SetAlpha(visible ? 1 : 0);
}

void LobbyLibraryView::OnDestroy() {
    handPointerService_.reset();
    OnViewDestroyed.Raise();
}

}  // namespace quillon
