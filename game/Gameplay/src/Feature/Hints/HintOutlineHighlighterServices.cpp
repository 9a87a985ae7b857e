/*
 * Holds the two ways of choosing what a hint outlines: every header of a colour, or a single one.
 * Both pass their choice to the base class's RevealAsync, which draws, records and fades. Both
 * also extend the colour change, first letting the base hide everything and then showing again,
 * without a fade, what the hint model has on record for the new colour.
 */
#include "game/Gameplay/src/Feature/Hints/HintOutlineHighlighterServices.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyModel.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

Task<> FullHintOutlineHighlighterService::OutlineAsync(int colorIndex, bool animate, CancellationToken token) {
    // Without grid cells there is nothing to outline, so the error is logged, the model is left
    // alone and the caller gets a finished task.
    if (gameTableModel_->GetGridCells().empty()) {
        TagLogger::LogError(LogTag::GridPotentialPlaceFinder, "Grid cells are not initialized");
        return {};
    }
    return RevealAsync(colorIndex, gameTableModel_->GetHeadersByColor(colorIndex), animate, std::move(token));
}

void FullHintOutlineHighlighterService::OnColorIndexChanged(int colorIndex) {
    BaseHintOutlineHighlighterService::OnColorIndexChanged(colorIndex);
    // Goes through RevealAsync again with animate off, so the outlines are opaque at once. The
    // empty token does no harm, because without a fade nothing waits on it.
    if (hintModel_->IsAllOutlineEnabled(colorIndex)) OutlineAsync(colorIndex, false, {}).Detach();
}

SingleHintOutlineHighlighterService::SingleHintOutlineHighlighterService(std::shared_ptr<GameStateModel> gameStateModel,
                                                                         std::shared_ptr<HintModel> hintModel,
                                                                         std::shared_ptr<GameTableModel> gameTableModel,
                                                                         std::shared_ptr<Random> random)
    : BaseHintOutlineHighlighterService(std::move(gameStateModel), std::move(hintModel), std::move(gameTableModel)),
      random_(std::move(random)) {}

Task<> SingleHintOutlineHighlighterService::OutlineAsync(int colorIndex, bool animate, CancellationToken token) {
    const auto allowed = gameStateModel_->allowedPolyToInsert;
    const GridCells found = hintModel_->GetHiddenCorrectlyInsertedGridHeaders(colorIndex);
    auto candidates = GetNotHighlightedHeaders(colorIndex);
    // With an allowed piece, the shape's name alone decides, and the found headers are not
    // consulted. Otherwise the found ones drop out: of 5 headers with 2 already hinted and 1 other
    // found, 2 remain.
    std::erase_if(candidates, [&](const GridHeaderFamily& family) {
        if (allowed) return family.header->ShapeName() != allowed->Model().shapeName;
        return std::ranges::find(found, family.header) != found.end();
    });
    // Leaves before RevealAsync, so the model records no hint.
    if (candidates.empty()) return {};

    // An allowed piece takes the first match, with no chance involved. Otherwise 3 candidates make
    // the call Range(0, 3), which has to exclude its upper bound for the index to stay within 0 to
    // 2.
    const int index = allowed ? 0 : random_->Range(0, static_cast<int>(candidates.size()));
    return RevealAsync(colorIndex, {candidates[index]}, animate, std::move(token));
}

void SingleHintOutlineHighlighterService::OnColorIndexChanged(int colorIndex) {
    BaseHintOutlineHighlighterService::OnColorIndexChanged(colorIndex);
    // Hinted headers are shown one by one through ShowAgain, not RevealAsync, so their outlines
    // keep their setup and nothing is recorded a second time.
    for (const GridHeaderFamily& family : gameTableModel_->GetHeadersByColor(colorIndex)) {
        if (hintModel_->IsHeaderGridCellHinted(family.header)) ShowAgain(family);
    }
}

std::vector<GridHeaderFamily> SingleHintOutlineHighlighterService::GetNotHighlightedHeaders(int colorIndex) const {
    // A copy by value, so erasing from it leaves the table model's own data untouched.
    auto families = gameTableModel_->GetHeadersByColor(colorIndex);
    std::erase_if(families,
                  [&](const GridHeaderFamily& family) { return hintModel_->IsHeaderGridCellHinted(family.header); });
    return families;
}

}  // namespace quillon
