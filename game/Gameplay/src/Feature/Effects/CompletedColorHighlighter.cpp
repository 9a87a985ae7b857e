/*
 * Plays a shine over a colour's cells when the table reports it complete during play. The cells
 * are painted into one texture, which goes with them to a fresh `ShinyTexture` that is destroyed
 * after its animation. `Initialize` must come first, as it sets the holder and template; `Dispose`
 * stops listening and cancels the token that running shines hold.
 */
#include "game/Gameplay/src/Feature/Effects/CompletedColorHighlighter.h"

#include <algorithm>
#include <vector>

#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyModel.h"

namespace quillon {

namespace {

/// A block of colour for each cell, as they lie on the field; clear in between.
Sprite PaintTexture(const PolyCells& cells) {
    std::vector<Vec2Int> positions;
    for (const auto& cell : cells) positions.push_back(cell->NearestGridCell()->CellPosition());
    // Needs at least one cell. The minimum is taken per axis, so the corner of an L shape may be a
    // spot without a cell.
    Vec2Int corner = positions.front();
    for (const Vec2Int& position : positions) corner = glm::min(corner, position);

    const Bitmap block(Vec2Int(cells.front()->BackgroundSize()), Pixel::From(cells.front()->BackgroundColor()));
    Bitmap pixels(block.Size() * PolyModel::FindMaxIndexes(positions));
    // With blocks of 40 by 40 and the corner at (2, -4), the cell at (3, -2) is pasted at (40,
    // 80).
    for (const Vec2Int& position : positions) pixels.Paste(block.Size() * (position - corner), block);
    return Sprite::Of(
        std::make_shared<Texture>(std::move(pixels), Texture::Options{.filter = Filter::Nearest, .mipLevels = 0}));
}

}  // namespace

void CompletedColorHighlighter::Initialize(Node& imageHolder, Template<ShinyTexture> shinyTexturePrefab) {
    imageHolder_ = imageHolder;
    shinyTexturePrefab_ = std::move(shinyTexturePrefab);
    watching_ = gameTableModel_->OnTableUpdated.Subscribe(
        [this](int colorIndex, float fill, const Polies&) { OnTableUpdated(colorIndex, fill); });
}

void CompletedColorHighlighter::Dispose() {
    watching_.Reset();
    cancellationTokenSource_.Cancel();
}

void CompletedColorHighlighter::OnTableUpdated(int colorIndex, float fill) {
    // Completions reported in other game states get no shine.
    if (fill != 1 || gameStateModel_->State.Value() != GameState::Playing) return;

    PolyCells cells;
    for (const PolyLocation& location : gameTableModel_->Polyominoes().at(colorIndex)) {
        std::ranges::copy(location.poly->Cells(), std::back_inserter(cells));
    }
    // Painted before the cells are moved into `Setup` below.
    Sprite texture = PaintTexture(cells);
    const auto shine = shinyTexturePrefab_.Instantiate(*imageHolder_);
    // At 0 the shine stays where it was spawned.
    if (const int index = gameTableModel_->GetSiblingIndexToPasteCompletedTexture(); index != 0)
        shine->GetNode().SetSiblingIndex(index);
    shine->Setup(std::move(texture), std::move(cells));
    PlayAsync(shine, cancellationTokenSource_.Token()).Detach();
}

// Nobody awaits this task, so it takes handle and token by value: they must outlast the call that
// started it.
Task<> CompletedColorHighlighter::PlayAsync(Handle<ShinyTexture> shine, CancellationToken token) {
    co_await shine->PlayAsync(std::move(token));
    shine->Destroy();
}

}  // namespace quillon
