/*
 * Carries a hint from the board's cells to the holder view's fade-in. RevealAsync sets up the
 * outlines on the cells, records the headers in the hint model and, if asked, awaits the fade
 * through RunAnimationAsync. A colour change hides the outlines of all picture cells and cancels
 * running fades, after which an override brings back what belongs to the new colour. Initialize
 * has to come before an animated reveal, which needs the view.
 */
#include "game/Gameplay/src/Feature/Hints/BaseHintOutlineHighlighterService.h"

#include "engine/tasks/Combinators.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

BaseHintOutlineHighlighterService::BaseHintOutlineHighlighterService(std::shared_ptr<GameStateModel> gameStateModel,
                                                                     std::shared_ptr<HintModel> hintModel,
                                                                     std::shared_ptr<GameTableModel> gameTableModel)
    : gameStateModel_(std::move(gameStateModel)),
      hintModel_(std::move(hintModel)),
      gameTableModel_(std::move(gameTableModel)) {}

void BaseHintOutlineHighlighterService::Initialize(Handle<IHintOutlineHolderView> hintOutlineHolderView) {
    hintOutlineHolderView_ = std::move(hintOutlineHolderView);
    watchingColor_ =
        gameStateModel_->ColorIndex.AddListener([this](int colorIndex) { OnColorIndexChanged(colorIndex); }, false);
}

void BaseHintOutlineHighlighterService::Dispose() {
    hintAnimationCancellationSource_.Cancel();
    watchingColor_.Reset();
}

// Restart cancels the fades under way and leaves a fresh token for the next one. Overrides call
// this first, because hiding afterwards would take away what they have just shown.
void BaseHintOutlineHighlighterService::OnColorIndexChanged(int) {
    RemoveAllOutline();
    hintAnimationCancellationSource_.Restart();
}

Task<> BaseHintOutlineHighlighterService::RevealAsync(int colorIndex, std::vector<GridHeaderFamily> families,
                                                      bool animate, CancellationToken token) {
    // An animated reveal starts transparent because the fade raises the alpha later. Without
    // animation nothing follows, so the outline has to be opaque at once.
    const Color color = gameTableModel_->GetFieldConfig().hintOutlineColor.WithAlpha(animate ? 0 : 1);
    GridCells headers;
    for (const auto& [header, familyCells] : families) {
        for (const auto& cell : familyCells) cell->HintOutline()->Setup(*cell, familyCells, color);
        headers.push_back(header);
    }
    // Recorded before the first await, so a fade-in that is cancelled midway still leaves these
    // headers marked as hinted.
    hintModel_->SetOutlineEnabledForGridHeader(colorIndex, headers);
    if (animate) co_await RunAnimationAsync(std::move(headers), std::move(token));
}

void BaseHintOutlineHighlighterService::ShowAgain(const GridHeaderFamily& family) {
    for (const auto& cell : family.familyCells) {
        IOutline& outline = *cell->HintOutline();
        outline.Show();
        // Needed because a cancelled fade can leave the alpha partway, say at 0.4. The rest of the
        // colour is kept.
        outline.ChangeColor(outline.CurrentColor().WithAlpha(1));
    }
}

Task<> BaseHintOutlineHighlighterService::RunAnimationAsync(GridCells headerCells, CancellationToken token) {
    // Either the caller's token or a colour change ends the wait.
    const auto source = CancellationSource::Linked({token, hintAnimationCancellationSource_.Token()});
    const Task<> fade = hintOutlineHolderView_->FadeInHintsAsync(gameStateModel_->ColorIndex.Value(),
                                                                 std::move(headerCells), source.Token());
    if (co_await WasCancelled(fade)) TagLogger::Log(LogTag::GridPotentialPlaceFinder, "Hint animation was canceled");
}

void BaseHintOutlineHighlighterService::RemoveAllOutline() const {
    for (const auto& cell : gameTableModel_->PictureCells()) cell->HintOutline()->Hide();
}

}  // namespace quillon
