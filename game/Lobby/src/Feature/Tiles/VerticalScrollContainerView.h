#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Lobby/src/Feature/Tiles/ClickActionHandler.h"
#include "game/Lobby/src/Feature/Tiles/GridScrollerAdapter.h"

namespace quillon {

class LobbyCheatModel;
class LobbyLevelsModel;
class LobbyPointerService;

/// A two-column grid of puzzle tiles that scrolls up and down. Its last line is always full: an odd number of
/// puzzles gets an invisible filler tile. Only the tiles near the window exist, and only they hold finished pictures.
class VerticalScrollContainerView : public BaseView {
public:
    static constexpr auto DummyKey = "Dummy";

    /// In the order the tiles were bound; the filler tile is under `DummyKey`. Only tiles that show their key now.
    using TileMap = std::vector<std::pair<std::string, Handle<LobbyPuzzleItemView>>>;

    struct Parts {
        Handle<CanvasGroup> scrollContainerCanvasGroup;
        Handle<GridScrollerAdapter> gridScroller;
        /// The scroll view's content, as tall as all the grid's lines.
        Handle<Node> containerTransform;
        Handle<ScrollView> scrollView;
    };

    explicit VerticalScrollContainerView(Parts parts) : parts_(std::move(parts)) {}

    Event<> OnItemsSpawned;
    Event<> OnGidInitialized;

    /// Builds the grid once, at the end of the frame, unless asked to build it anew. Ends when the tiles in view
    /// exist, or without them when the view is disabled first.
    Task<> Show(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, LobbyPuzzleGroup groupType, LobbyPuzzles puzzles,
                std::shared_ptr<LobbyCheatModel> lobbyCheatModel, bool isUpdateScrollItems,
                std::shared_ptr<LobbyPointerService> pointerService);
    virtual void Hide();
    virtual void SetScrollEnabled(bool enabled);

    void SetAllPuzzlesInteractable(bool interactable) const;
    void SetFirstPuzzleInteractable(bool interactable) const;
    /// Asks again for a picture that failed, and keeps asking, a little later each time, for as long as it has not
    /// come and the tile shows its puzzle.
    void CheckPuzzleImageUpdate(LobbyPuzzleItemView& tile, const LobbyPuzzlePtr& puzzle) const;
    /// Null past the end.
    LobbyPuzzlePtr GetPuzzleData(int index) const;

    bool IsInitialized() const { return isInitialized_; }
    const LobbyPuzzles& Puzzles() const { return puzzles_; }
    LobbyPuzzleGroup GroupType() const { return groupType_; }
    const TileMap& LobbyPuzzleItemViews() const { return lobbyPuzzleItemViews_; }
    void SetLobbyPuzzleItemViews(TileMap tiles) { lobbyPuzzleItemViews_ = std::move(tiles); }
    /// Null when no tile shows that key.
    Handle<LobbyPuzzleItemView> FindTile(std::string_view key) const;
    IClickActionHandler<LobbyPuzzlePtr>& PuzzleHandler() { return puzzleHandler_; }
    CanvasGroup& ScrollContainerCanvasGroup() const { return *parts_.scrollContainerCanvasGroup; }
    GridScrollerAdapter& Grid() const { return *parts_.gridScroller; }

protected:
    virtual Task<> InitScrollAndSpawnItems(bool update);
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SpawnItems(bool updateScrollData);
    void OnCellGenerated(int index, const Handle<LobbyPuzzleItemView>& tile);
    void Register(std::string key, const Handle<LobbyPuzzleItemView>& tile);
    void Forget(const Handle<LobbyPuzzleItemView>& tile);
    void ReturnToPool(const Handle<LobbyPuzzleItemView>& tile);

    Parts parts_;
    LobbyPuzzles puzzles_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<LobbyCheatModel> lobbyCheatModel_;
    LobbyPuzzleGroup groupType_ = LobbyPuzzleGroup::All;
    std::shared_ptr<LobbyPointerService> pointerService_;
    CancellationSource cancellationTokenSource_;
    bool isInitialized_ = false;
    TileMap lobbyPuzzleItemViews_;
    ClickActionHandler<LobbyPuzzlePtr> puzzleHandler_;
    Subscription pooling_;
};

/// Fills `window`, which masks it, with a grid of tiles two to a line, `padding` clear above and below.
Handle<VerticalScrollContainerView> BuildPuzzleGrid(Node& window, float padding);

}  // namespace quillon
