#pragma once

#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Gameplay/src/Feature/Field/GridCellView.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"
#include "game/Gameplay/src/Infrastructure/Board/IDividersView.h"

namespace quillon {

/// The field on its card. It is invisible until its entry.
class FieldGridsView final : public Component, public IAnimatedView {
public:
    /// In units.
    static constexpr float CellSize = 84;
    static constexpr float CardSize = 1044;

    struct Parts {
        /// The parent of the cells, their shadows and the dividers.
        Handle<Node> cellsContainer;
        Handle<CanvasGroup> canvasGroup;
        GridCellViews raws;
        Handle<IDividersView> dividersView;
        FieldConfig fieldConfig;
        GridCellColorConfig commonGridColorConfig;
        GridCellColorConfig transparentGridColorConfig;
        GridCellColorConfig progressionEmptyGridColorConfig;
        GridCellColorConfig progressionNumberGridColorConfig;
    };

    explicit FieldGridsView(Parts parts) : parts_(std::move(parts)) {}

    const GridCellViews& GridCells() const { return parts_.raws; }
    Node& Rect() const { return GetNode(); }
    Node& CellsContainer() const { return *parts_.cellsContainer; }
    Handle<IDividersView> DividersView() const { return parts_.dividersView; }
    const FieldConfig& GetFieldConfig() const { return parts_.fieldConfig; }

    /// The cells' colours for a way of playing.
    const GridCellColorConfig& ColorConfig(bool colorByColor, bool progression) const {
        if (colorByColor)
            return progression ? parts_.progressionEmptyGridColorConfig : parts_.transparentGridColorConfig;
        return progression ? parts_.progressionNumberGridColorConfig : parts_.commonGridColorConfig;
    }

    /// Moves the cells on the card.
    void SetAnchoredPosition(Vec2 position) const { CellsContainer().SetAnchoredPosition(position); }

    Node& AnimatedTransform() const override { return GetNode(); }
    CanvasGroup& AnimatedCanvasGroup() const override { return *parts_.canvasGroup; }

private:
    void Awake() override { parts_.canvasGroup->SetAlpha(0); }

    Parts parts_;
};

/// Makes the field of `root`, which gets the card's size and keeps its anchor and its offset.
Handle<FieldGridsView> BuildFieldGrids(Node& root);

}  // namespace quillon
