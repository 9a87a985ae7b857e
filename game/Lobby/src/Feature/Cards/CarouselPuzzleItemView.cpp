/*
 * Binds a puzzle to a reusable card and cuts its picture into level pieces. Each binding clears
 * the last one, prepares the grid and badges, then waits for the picture in a detached task. A
 * completion source made for that binding links the parts: selection waits on it, and releasing
 * the card finishes it, which tells a late load to leave the card alone. A separate cancellation
 * source drops a selection that is still waiting when the card is unselected or released.
 */
#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/Lobby/src/Feature/Reveal/PuzzleItemImproveComponent.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/ImageHelper.h"
#include "game/Localization/src/Infrastructure/IL12.h"

namespace quillon {

namespace {

// Rounds up, so a partly filled last row counts: 10 levels in 4 columns give (10 + 3) / 4 = 3. The
// lower bound of 1 avoids dividing by zero; SpawnLevels refuses such a puzzle later.
int RowsOf(const PuzzleLevel& puzzle) {
    const int columns = std::max(puzzle.columnCount, 1);
    return (static_cast<int>(puzzle.levellsIDs.size()) + columns - 1) / columns;
}

}  // namespace

void CarouselPuzzleItemView::SetLocalization(const IL12& l12) const {
    parts_.newLabel->SetText(l12[LocalizationKeys::PuzzleNew]);
    parts_.limitedLabel->SetText(l12["lobby/limited"]);
    parts_.failureLabel->SetText(l12["lobby/picture_failed"]);
}

void CarouselPuzzleItemView::Release() {
    puzzleData_ = nullptr;
    selecting_.Restart();
    parts_.improveComponent->Stop();
    parts_.lobbyPuzzleSelectView->Clear();
    appearing_.Kill();
    // The list is emptied before its pieces are destroyed, so nothing can reach a dying piece
    // through it.
    for (const auto& piece : std::exchange(levelsInfo_, {})) {
        piece->SetActive(false);
        piece->Destroy();
    }
    levelViews_.clear();
    // A load still under way holds a copy of this source and stops when it finds it done. A
    // waiting SelectLevel gets false and returns no level.
    levelItemsSpawnedCompletionSource_.SetResult(false);
}

// Takes the pointer by value because RetryIfFailed passes `puzzleData_` itself, which Release sets
// to null. A reference would be null by the time it is stored again.
void CarouselPuzzleItemView::Init(LobbyPuzzlePtr puzzleData) {
    Release();
    puzzleData_ = std::move(puzzleData);
    const PuzzleLevel& puzzle = *puzzleData_->PuzzleLevel;
    // A new source, not a reset of the old one: the previous load must go on seeing its own as
    // finished.
    levelItemsSpawnedCompletionSource_ = {};
    levelViews_.resize(puzzle.levellsIDs.size());
    SetGridPreferences(RowsOf(puzzle), puzzle.columnCount);
    ShowBadges();
    SpawnLevelsAsync(levelItemsSpawnedCompletionSource_).Detach();
}

// The failure notice can stay active on a released card, so the null check is needed as well.
void CarouselPuzzleItemView::RetryIfFailed() {
    if (puzzleData_ && HasFailed()) Init(puzzleData_);
}

// The number of pieces along an axis is both the key into the size table and the gap. A grid of 4
// columns and 3 rows gets gaps of 4 and 3 and, with the sizes PuzzleCardTemplate supplies, cells
// of 195 by 262. A count that is not in the table gives a length of 0.
void CarouselPuzzleItemView::SetGridPreferences(int rowCount, int columnCount) const {
    const auto lengthFor = [this](int count) {
        const auto row = std::ranges::find(parts_.cellSizeToSpacing, count, &CellSizeToSpacing::spacing);
        return row == parts_.cellSizeToSpacing.end() ? 0 : row->cellSize;
    };
    parts_.gridLayoutGroup->SetColumns(columnCount);
    parts_.gridLayoutGroup->SetSpacing(Vec2(columnCount, rowCount));
    parts_.gridLayoutGroup->SetCellSize(Vec2(lengthFor(columnCount), lengthFor(rowCount)));
}

Vec2 CarouselPuzzleItemView::CellSize() const {
    return parts_.gridLayoutGroup->CellSize();
}

// Limited wins over new, so at most one badge shows. The two sets of shadows swap with it, since a
// badge needs shading too.
void CarouselPuzzleItemView::ShowBadges() const {
    parts_.newBadgeContainer->SetActive(puzzleData_->IsNew && !puzzleData_->IsLimited);
    parts_.limitedBadgeContainer->SetActive(puzzleData_->IsLimited);
    const bool badged = puzzleData_->IsNew || puzzleData_->IsLimited;
    for (const auto& shadow : parts_.sideShadows) shadow->GetNode().SetActive(!badged);
    for (const auto& shadow : parts_.badgeSideShadows) shadow->GetNode().SetActive(badged);
}

Task<> CarouselPuzzleItemView::SpawnLevelsAsync(CompletionSource<bool> spawned) {
    parts_.loadingNotice->SetActive(true);
    parts_.failureNotice->SetActive(false);
    try {
        co_await RequestPixelatedImageAwaiter();
        // The card was released or bound anew during the wait, so the pieces and notices now
        // belong to another binding.
        if (spawned.IsDone()) co_return;
        SpawnLevels();
    } catch (...) {
        // A stale load must not show its failure on the card's next puzzle, but its error is still
        // passed on.
        if (spawned.IsDone()) throw;
        parts_.loadingNotice->SetActive(false);
        parts_.failureNotice->SetActive(true);
        spawned.SetResult(false);
        throw;
    }
    // The loading notice stays until the fade ends, so the pieces appear over it and not over an
    // empty card.
    appearing_ = tween::Fade(*parts_.levelsContainer, 1, 0.25s).From(0).OnComplete([this] {
        parts_.loadingNotice->SetActive(false);
    });
    spawned.SetResult(true);
}

// Needs a full grid and a part of the picture for each level. Both are checked before the first
// piece is made, so a bad puzzle leaves no half-built card.
void CarouselPuzzleItemView::SpawnLevels() {
    const PuzzleLevel& puzzle = *puzzleData_->PuzzleLevel;
    const auto count = static_cast<int>(puzzle.levellsIDs.size());
    const int columns = puzzle.columnCount;
    if (columns < 1 || count != RowsOf(puzzle) * columns || std::ssize(puzzleData_->PixelatedImageData) < count) {
        throw std::runtime_error("The puzzle '" + puzzle.id + "' has no picture for each of its levels");
    }
    // With 12 levels in 4 columns, level 0 at the top left takes part 12 - 4 + 0 = 8, and level 11
    // at the bottom right takes 12 - 12 + 3 = 3.
    for (int level = 0; level < count; ++level) {
        // Levels run in reading order, but the picture is cut from its bottom row up.
        const int index = count - columns * (level / columns + 1) + level % columns;
        const SplitImageData& part = puzzleData_->PixelatedImageData[index];
        const auto saved = LevelProgressHelper::GetLevelProgress(puzzleData_->PuzzleProgress, puzzle.levellsIDs[level]);

        const auto piece = parts_.itemPrefab.Instantiate(parts_.gridLayoutGroup->GetNode());
        levelViews_[index] = levelsInfo_.emplace_back(piece);
        // The size must be set before Init, which scales the sprite to fit it.
        piece->UiRect().Place({.size = CellSize()});
        piece->Init({.LevelId = puzzle.levellsIDs[level],
                     .Sprite = ImageHelper::ToPartialSprite(part),
                     .SpritePosition = part.Position,
                     .IsFullImage = puzzle.isFull,
                     .IsComplete = saved.isComplete,
                     .Progress = saved.GetProgressAmount()});
    }
}

Task<std::optional<std::string>> CarouselPuzzleItemView::SelectLevel() {
    // Taken before the first wait, so that an Unselect or Release during either wait cancels this
    // selection.
    const CancellationToken token = selecting_.Token();
    if (!puzzleData_ || !co_await levelItemsSpawnedCompletionSource_.GetTask()) co_return std::nullopt;
    co_await EndOfFrame();
    const auto level = NextLevel();
    if (token.IsCancelled() || !level) co_return std::nullopt;

    // The frame copies the piece's size and position, so the grid must have laid the piece out
    // first.
    RebuildLayout(parts_.gridLayoutGroup->GetNode());
    level->SetSelectionState(true);
    parts_.lobbyPuzzleSelectView->SelectLevel(*level);
    co_return level->LevelId();
}

Handle<LobbyLevelItemView> CarouselPuzzleItemView::NextLevel() const {
    auto next = std::ranges::find_if(levelsInfo_, &LobbyLevelItemView::IsStarted);
    if (next == levelsInfo_.end()) next = std::ranges::find_if_not(levelsInfo_, &LobbyLevelItemView::IsCompleted);
    return next == levelsInfo_.end() ? nullptr : *next;
}

// Veils the unfinished pieces again, including the one SelectLevel had unveiled. Completed pieces
// keep their look, and a complete puzzle is left as it is.
void CarouselPuzzleItemView::Unselect() {
    selecting_.Restart();
    parts_.lobbyPuzzleSelectView->UnselectLevel();
    if (!puzzleData_ || puzzleData_->IsComplete()) return;
    for (const auto& piece : levelsInfo_) {
        if (!piece->IsCompleted()) piece->SetSelectionState(false);
    }
}

// Works from the card's own offset, not the argument. At 1000 units the scale is 1 - 0.3 = 0.7 and
// the shade, 1.5 before the cap, is full. Both sets are tinted, so the hidden one is right if the
// badges change.
void CarouselPuzzleItemView::OnPositionUpdated(float /*position*/) {
    const float distance = std::abs(Rect().AnchoredPosition().x);
    Rect().SetScale(std::max(1 - distance * MoveScaleMultiplier, 0.0F));
    const Color shade = Color::White.WithAlpha(std::min(distance * MoveImageFadeMultiplier, 1.0F));
    for (const auto& shadow : parts_.sideShadows) shadow->SetColor(shade);
    for (const auto& shadow : parts_.badgeSideShadows) shadow->SetColor(shade);
}

// Needs a bound card: `puzzleData_` is read as soon as this is called, before the task is awaited.
Task<> CarouselPuzzleItemView::PlayImproveAnimation(const CancellationToken& token) const {
    return WithCancellation(
        parts_.improveComponent->PlayImproveAnimationAsync(puzzleData_->PixelatedSprite, puzzleData_->FinalSprite),
        token);
}

}  // namespace quillon
