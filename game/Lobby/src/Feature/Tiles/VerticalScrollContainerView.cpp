/*
 * Fills a pooled two-column grid with the puzzles of one group and tracks which tile shows which
 * puzzle. Show stores its inputs, waits for the end of the frame, lays the content out and has the
 * grid generate its cells. Each cell is bound in OnCellGenerated, and one that goes out of view
 * returns through ReturnToPool. The list of keys and tiles holds only bound tiles, so a puzzle
 * that is scrolled away has no entry. Disabling the view cancels a Show that is still waiting.
 */
#include "game/Lobby/src/Feature/Tiles/VerticalScrollContainerView.h"

#include <algorithm>

#include "engine/tasks/Waits.h"
#include "engine/ui/layout/Layout.h"
#include "game/Lobby/src/Feature/Tutorial/LobbyPointerService.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"

namespace quillon {

Task<> VerticalScrollContainerView::Show(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, LobbyPuzzleGroup groupType,
                                         LobbyPuzzles puzzles, std::shared_ptr<LobbyCheatModel> lobbyCheatModel,
                                         bool isUpdateScrollItems,
                                         std::shared_ptr<LobbyPointerService> pointerService) {
    // Once initialised, a call without the update flag is ignored whole, including any new puzzles
    // or group it brings.
    if (isInitialized_ && !isUpdateScrollItems) co_return;
    lobbyLevelsModel_ = std::move(lobbyLevelsModel);
    groupType_ = groupType;
    puzzles_ = std::move(puzzles);
    lobbyCheatModel_ = std::move(lobbyCheatModel);
    pointerService_ = std::move(pointerService);
    // Must come before the call below, which takes its token before it waits.
    cancellationTokenSource_.Restart();
    co_await InitScrollAndSpawnItems(isUpdateScrollItems);
}

Task<> VerticalScrollContainerView::InitScrollAndSpawnItems(bool update) {
    const CancellationToken token = cancellationTokenSource_.Token();
    try {
        co_await EndOfFrame(token);
    } catch (const OperationCancelled&) {
        co_return;
    }
    // Covers a wait that ends normally although the token has been cancelled meanwhile. No tiles
    // are spawned then, and the initialised flag stays as it was.
    if (token.IsCancelled()) co_return;

    // The content hangs from the window's top left, whatever the template anchored it to.
    Node& container = *parts_.containerTransform;
    // Read before the anchors change and written back afterwards, because the size can depend on
    // them.
    const Vec2 size = container.Size();
    container.SetAnchors({0, 1}, {0, 1});
    container.SetPivot({0, 1});
    container.SetSize(size);
    container.SetAnchoredPosition({});
    if (const Handle<Node> parent = container.Parent()) RebuildLayout(*parent);

    SpawnItems(update);
    // Set before the event, so that a handler calling Show without the update flag returns at
    // once.
    isInitialized_ = true;
    OnGidInitialized.Raise();
}

void VerticalScrollContainerView::SpawnItems(bool updateScrollData) {
    if (updateScrollData) parts_.gridScroller->ClearGrid();
    lobbyPuzzleItemViews_ = {};
    lobbyPuzzleItemViews_.reserve(puzzles_.size() + 1);
    const auto count = static_cast<int>(puzzles_.size());
    // An odd count is rounded up to fill the last line: 5 puzzles give 6 cells, and index 5
    // becomes the invisible filler.
    parts_.gridScroller->GenerateGrid(
        count % 2 == 0 ? count : count + 1,
        [this](int index, const Handle<LobbyPuzzleItemView>& tile) { OnCellGenerated(index, tile); });
    OnItemsSpawned.Raise();
}

void VerticalScrollContainerView::OnCellGenerated(int index, const Handle<LobbyPuzzleItemView>& tile) {
    if (!tile) return;
    if (index < std::ssize(puzzles_)) {
        const LobbyPuzzlePtr& puzzle = puzzles_[index];
        Register(puzzle->PuzzleLevel->id, tile);
        // A pooled tile may have been the filler, which leaves its alpha at 0.
        tile->SetViewVisible(true);
        tile->Init(puzzle, groupType_, lobbyCheatModel_);
        // Follows Init, because the requests are tied to the record the tile holds at that moment.
        CheckPuzzleImageUpdate(*tile, puzzle);
    } else {
        // The filler may be a tile that showed a puzzle before, so its record and subscriptions go
        // first.
        tile->Release();
        Register(DummyKey, tile);
        tile->SetViewVisible(false);
    }
    tile->OnCellGenerated.Raise(index);
}

// Keeps keys and tiles one to one: the tile loses its old key, the key loses its old tile, and the
// pair goes to the end. The list is thus in order of registration, not of index.
void VerticalScrollContainerView::Register(std::string key, const Handle<LobbyPuzzleItemView>& tile) {
    Forget(tile);
    std::erase_if(lobbyPuzzleItemViews_, [&](const auto& entry) { return entry.first == key; });
    lobbyPuzzleItemViews_.emplace_back(std::move(key), tile);
}

void VerticalScrollContainerView::Forget(const Handle<LobbyPuzzleItemView>& tile) {
    std::erase_if(lobbyPuzzleItemViews_, [&](const auto& entry) { return entry.second == tile; });
}

Handle<LobbyPuzzleItemView> VerticalScrollContainerView::FindTile(std::string_view key) const {
    const auto found = std::ranges::find(lobbyPuzzleItemViews_, key,
                                         [](const auto& entry) -> std::string_view { return entry.first; });
    return found == lobbyPuzzleItemViews_.end() ? nullptr : found->second;
}

void VerticalScrollContainerView::Hide() {
    parts_.scrollContainerCanvasGroup->SetAlpha(0);
    // The initialised flag stays set, so only a Show with the update flag fills the grid again.
    parts_.gridScroller->ClearGrid();
}

void VerticalScrollContainerView::SetScrollEnabled(bool enabled) {
    parts_.scrollView->SetVertical(enabled);
}

void VerticalScrollContainerView::SetAllPuzzlesInteractable(bool interactable) const {
    // Reaches only the tiles bound now; one that is bound later is not affected by this call.
    for (const auto& [key, tile] : lobbyPuzzleItemViews_) tile->SetInteractable(interactable);
}

void VerticalScrollContainerView::SetFirstPuzzleInteractable(bool interactable) const {
    if (!lobbyPuzzleItemViews_.empty()) lobbyPuzzleItemViews_.front().second->SetInteractable(interactable);
}

void VerticalScrollContainerView::CheckPuzzleImageUpdate(LobbyPuzzleItemView& tile,
                                                         const LobbyPuzzlePtr& puzzle) const {
    // The model and the puzzle are captured by value, as the task is run again after this call has
    // returned.
    tile.KeepAskingForPicture(
        [model = lobbyLevelsModel_, puzzle] { return model->UpdatePuzzleImage(model->GetProgressData(puzzle), true); });
}

LobbyPuzzlePtr VerticalScrollContainerView::GetPuzzleData(int index) const {
    // The filler's index is past the end and gives null, like a negative one.
    return index >= 0 && index < std::ssize(puzzles_) ? puzzles_[index] : nullptr;
}

void VerticalScrollContainerView::Awake() {
    pooling_ = parts_.gridScroller->CarouselCellVisibilityChanged.Subscribe(
        [this](const Handle<LobbyPuzzleItemView>& tile, bool shown) {
            if (!shown) ReturnToPool(tile);
        });
}

void VerticalScrollContainerView::ReturnToPool(const Handle<LobbyPuzzleItemView>& tile) {
    // No key may name a tile that shows another puzzle.
    Forget(tile);
    // Taken before Release, which clears the tile's record.
    const LobbyPuzzlePtr puzzle = tile->Data();
    tile->Release();
    // A finished picture is large, and asked for again when its tile comes back: only those in reach stay loaded.
    if (puzzle && puzzle->IsComplete()) LobbyPuzzleLoadService::UnloadResources({puzzle}, false, true);
}

void VerticalScrollContainerView::OnDisable() {
    cancellationTokenSource_.Cancel();
}

void VerticalScrollContainerView::OnDestroy() {
    BaseView::OnDestroy();
    // Null until a Show has stored a service.
    if (pointerService_) pointerService_->Dispose();
}

}  // namespace quillon
