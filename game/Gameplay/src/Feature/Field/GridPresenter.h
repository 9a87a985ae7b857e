/*
 * Declares the presenter that puts a level's picture on the field view and restacks its cells as
 * colours and pieces change. Initialize stores the view and subscribes, so it comes before the
 * animation calls, which work on that view. Dispose matters because the listeners hold a plain
 * pointer to this object: it clears them and stops the animation.
 */
#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/motion/Tween.h"
#include "game/Gameplay/src/Feature/Field/IGridPresenter.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Tuning/FieldConfig.h"

namespace quillon {

struct GameSettings;
struct GameStateModel;
class GameTableModel;
class GridCommonModel;
class IColorModel;

/// From the bottom, the field is stacked as: other colours' cells, the selected cells' shadows, the empty selected
/// cells, the dividers, the filled selected cells.
class GridPresenter final : public IGridPresenter {
public:
    GridPresenter(std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IColorModel> colorModel,
                  std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<GameSettings> gameSettings,
                  std::shared_ptr<GridCommonModel> gridCommonModel);

    void Initialize(const FieldData& fieldData, Handle<FieldGridsView> fieldView) override;
    void Dispose() override;

    void PrepareToEntryAnimation() override;
    Task<> EntryAsync(AnimatedEntryConfig config, CancellationToken token) override;
    Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken token) override;

private:
    void CentrePicture(const FieldData& fieldData) const;
    GridRows LayOutCells(const FieldData& fieldData, AnimationConfig colorChange) const;
    void OutlinePicture(const GridRows& rows) const;
    void Subscribe();

    bool IsPlaying() const;
    GridCells CellsOfSelectedColor() const;
    void OnColorSelected() const;
    void UnselectAll() const;
    // Raises the selected cells and the dividers to the top, which leaves the other cells and the
    // shadows beneath them.
    void ReorderForDividers() const;

    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<IColorModel> colorModel_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<GridCommonModel> gridCommonModel_;
    // Empty until Initialize sets it.
    Handle<FieldGridsView> fieldView_;
    // Entry and exit share this handle, so that the exit can stop an entry in progress and Dispose
    // can stop either.
    Tween entryOrExit_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
