#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Template.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/recycling/CarouselCell.h"
#include "game/Lobby/src/Feature/Cards/LobbyPuzzleSelectView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class GridLayout;
class IL12;
class PuzzleItemImproveComponent;

/// The length of a piece when there are `spacing` of them along an axis. That number is also the gap between them.
struct CellSizeToSpacing {
    int spacing = 0;
    int cellSize = 0;
};

/// A puzzle's card: its pixel picture, cut into a piece for each level.
class CarouselPuzzleItemView final : public CarouselCell<LobbyPuzzlePtr> {
public:
    // For each unit between the card and the middle.
    static constexpr float MoveScaleMultiplier = 0.0003F;
    static constexpr float MoveImageFadeMultiplier = 0.0015F;

    struct Parts {
        Handle<Node> newBadgeContainer;
        Handle<Node> limitedBadgeContainer;
        /// Over the grid.
        Handle<CanvasGroup> levelsContainer;
        Handle<GridLayout> gridLayoutGroup;
        Template<LobbyLevelItemView> itemPrefab;
        Handle<PuzzleItemImproveComponent> improveComponent;
        Handle<quillon::LobbyPuzzleSelectView> lobbyPuzzleSelectView;
        std::vector<CellSizeToSpacing> cellSizeToSpacing;
        std::vector<Handle<Graphic>> sideShadows;
        std::vector<Handle<Graphic>> badgeSideShadows;
        /// In place of the pieces: until the picture has come, and when it has not.
        Handle<Node> loadingNotice;
        Handle<Node> failureNotice;
        Handle<Text> newLabel;
        Handle<Text> limitedLabel;
        Handle<Text> failureLabel;
    };

    explicit CarouselPuzzleItemView(Parts parts) : parts_(std::move(parts)) {}

    /// Ends when the puzzle's pieces have been cut, or that has failed.
    std::function<Task<>()> RequestPixelatedImageAwaiter;

    void SetLocalization(const IL12& l12) const;
    void Refresh(const LobbyPuzzlePtr& puzzleData) override { Init(puzzleData); }
    void Release() override;
    void OnPositionUpdated(float position) override;
    void Init(LobbyPuzzlePtr puzzleData);
    /// Asks once more for a picture that did not come.
    void RetryIfFailed();

    /// Frames the first level that is started, or else the first that is not complete, and gives its id. There is
    /// none when all are complete or the picture did not come, nor when the card was bound anew or unselected first.
    Task<std::optional<std::string>> SelectLevel();
    void Unselect();
    /// Ends early when the card is bound anew.
    Task<> PlayImproveAnimation(const CancellationToken& token) const;

    /// Null while the card is in the pool.
    const LobbyPuzzlePtr& PuzzleData() const { return puzzleData_; }
    /// By the index of their piece of the picture. All are empty until the picture has come.
    const std::vector<Handle<LobbyLevelItemView>>& LevelViews() const { return levelViews_; }
    bool HasFailed() const { return parts_.failureNotice->IsActive(); }
    Node& Rect() const { return GetNode(); }
    Vec2 CellSize() const;
    quillon::LobbyPuzzleSelectView& LobbyPuzzleSelectView() const { return *parts_.lobbyPuzzleSelectView; }

private:
    void SetGridPreferences(int rowCount, int columnCount) const;
    void ShowBadges() const;
    Task<> SpawnLevelsAsync(CompletionSource<bool> spawned);
    void SpawnLevels();
    Handle<LobbyLevelItemView> NextLevel() const;

    Parts parts_;
    LobbyPuzzlePtr puzzleData_;
    std::vector<Handle<LobbyLevelItemView>> levelViews_;
    /// The same pieces, in the order of play.
    std::vector<Handle<LobbyLevelItemView>> levelsInfo_;
    /// Whether this binding's pieces came to exist.
    CompletionSource<bool> levelItemsSpawnedCompletionSource_;
    CancellationSource selecting_;
    Tween appearing_;
};

inline constexpr float PuzzleCardSize = 840;

Handle<CarouselPuzzleItemView> BuildPuzzleCard(Node& root);

}  // namespace quillon
