#pragma once

#include <optional>

#include "game/GameCommon/src/Infrastructure/HandPointer/StaticHandPointerService.h"

namespace quillon {

class CanvasGroup;
class CarouselContainer;
class LobbyBottomPanelView;
class LobbyLevelsModel;
class LobbyProgressBarView;
class PuzzleControlButtonsView;

/// The lobby's main screen: the journey, the puzzles that can be played, their buttons and the tabs.
class LobbyLibraryView final : public Component {
public:
    struct Parts {
        Handle<CanvasGroup> canvasGroup;
        Handle<LobbyBottomPanelView> lobbyBottomPanelView;
        Handle<CarouselContainer> carouselContainer;
        Handle<Node> allPuzzlesComplete;
        Handle<PuzzleControlButtonsView> puzzleControlButtonsView;
        Handle<LobbyProgressBarView> progressBarView;
        StaticHandPrefab staticHandPointerPrefab;
        Handle<Node> tutorialPointerTransform;
        int fingerSortOrder = 0;
    };

    explicit LobbyLibraryView(Parts parts) : parts_(std::move(parts)) {}

    /// After each build of the carousel.
    Event<> OnGridReady;
    Event<> OnViewDestroyed;

    void Init(const std::shared_ptr<LobbyLevelsModel>& lobbyLevelsModel, bool isUpdateScrollItems,
              bool orderNotStartedByLevelsCount);
    /// Puzzles in progress come first, then the new ones, then the rest.
    void UpdatePuzzles(const std::shared_ptr<LobbyLevelsModel>& lobbyLevelsModel, bool isUpdateScrollItems,
                       bool orderNotStartedByLevelsCount) const;
    /// A hand taps the play button for as long as the view lives.
    void ShowPointer();
    void SetVisible(bool visible) const;

    LobbyBottomPanelView& BottomPanelView() const { return *parts_.lobbyBottomPanelView; }
    CarouselContainer& GetCarouselContainer() const { return *parts_.carouselContainer; }
    PuzzleControlButtonsView& ControlButtonsView() const { return *parts_.puzzleControlButtonsView; }
    LobbyProgressBarView& ProgressBarView() const { return *parts_.progressBarView; }
    const StaticHandPrefab& StaticHandPointerPrefab() const { return parts_.staticHandPointerPrefab; }

private:
    void OnDestroy() override;

    Parts parts_;
    std::optional<StaticHandPointerService> handPointerService_;
    Subscription carouselRelay_;
};

}  // namespace quillon
