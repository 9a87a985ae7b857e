/*
 * Works out a cell's border parts from its group, hands them to the graphic with the colour, and
 * keeps the visibility flag in step with it.
 */
#include "game/Gameplay/src/Feature/Outlines/Outline.h"

namespace quillon {

void Outline::SetupAt(Vec2Int cell, std::span<const Vec2Int> cellsGroup, Color color) {
    graphic_->SetParts(OutlineRules::PartsFor(OutlineRules::GetNeighborCells(cellsGroup, cell), IsInnerOutline()));
    graphic_->SetColor(color);
    SetVisible(true);
}

void Outline::SetParent(Node& parent) {
    UiRect().SetParent(parent);
    UiRect().SetScale(1);
}

void Outline::SetVisible(bool visible) {
    isVisible_ = visible;
    graphic_->SetShown(visible);
}

}  // namespace quillon
