/*
 * Moves one square between its piece's holder and a cell of the field, keeping parent, outline and
 * shadow in step. `Setup` comes first; after that `SnapToGrid` and `PlaceInHolder` are the two
 * opposite moves. Both set `isSnapped_`, by which `ShowOutlineOfPlace` picks one of the two
 * outlines. The nearest cell is assigned from outside and cleared on return to the holder, while
 * `lastCell_` stays, so the square still knows where it last lay.
 */
#include "game/Gameplay/src/Feature/Pieces/PolyominoCellView.h"

#include <fmt/format.h>

#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Gameplay/src/Feature/Outlines/Outline.h"
#include "game/Gameplay/src/Feature/Pieces/TileRelief.h"

namespace quillon {

void PolyominoCellView::Setup(Vec2Int index, Color color, Vec2 positionOffset, int colorIndex, std::string shapeName,
                              Handle<IPolyHolder> parentHolder) {
    positionOffset_ = positionOffset;
    GetNode().SetName(fmt::format("TableCell_({}, {})", index.x, index.y));
    parentHolder_ = std::move(parentHolder);
    runtimeIndex_ = index;
    colorIndex_ = colorIndex;
    shapeName_ = std::move(shapeName);
    // Needs the index and offset stored above, and the size that `Awake` measured.
    SetDefaultPosition();
    parts_.parentBG->SetColor(color);
    parts_.strokeImage->SetFill(color);
    parts_.strokeImage->SetColor(parts_.darkLightColorConfig.GetColor(color));
}

void PolyominoCellView::SetupOutline(const PolyCells& familyCells, Color color) const {
    parts_.tableOutline->Setup(*this, familyCells, color);
    parts_.gridOutline->Setup(*this, familyCells, color);
    parts_.gridOutline->Hide();
}

void PolyominoCellView::PlaceInHolder(Node& holder, int originColorIndex) {
    // Cleared before `ShowOutlineOfPlace`, which would otherwise show the outline of the field.
    isSnapped_ = false;
    parts_.tableOutline->ChangeColor(Color::White);
    ShowOutlineOfPlace();
    SetParent(holder);
    parts_.shadowImage->SetEnabled(true);
    // The handle is emptied as it is read, so a repeated call cannot release the same cell twice.
    // A square that lay on no cell skips this.
    if (const auto cell = std::exchange(nearestGridCell_, nullptr)) cell->TryToRelease(originColorIndex);
    SetDefaultPosition();
}

// `NearestGridCell` must be set, as it is used without a check.
void PolyominoCellView::SnapToGrid(int originColorIndex) {
    SetParent(nearestGridCell_->Rect());
    GetNode().Place(Placement::Fill());
    nearestGridCell_->SnapToGrid(originColorIndex);
    lastCell_ = nearestGridCell_;
    isSnapped_ = true;
    ShowOutlineOfPlace();
    // Fetches the tray outline back from the holder, where `MoveTableOutlineToHolder` may have put
    // it, so that it travels with the square.
    ResetOutlinePosition();
    parts_.shadowImage->SetEnabled(false);
}

void PolyominoCellView::ChangeOutlineColor(Color color) const {
    parts_.tableOutline->ChangeColor(color);
    parts_.gridOutline->ChangeColor(color);
}

void PolyominoCellView::ShowOutline(Color color) {
    // A fade still running would pull the alpha back down after it is set to 1.
    currentTween_.Kill();
    ChangeOutlineColor(color);
    parts_.gridObjectsGroup->SetAlpha(1);
    ShowOutlineOfPlace();
}

// With a time, the group fades and the method returns at once; `IsHideAnimationCompleted` tells
// when the fade is over. With zero, everything is hidden immediately.
void PolyominoCellView::HideOutline(Seconds animationTime) {
    parts_.tableOutline->Hide();
    currentTween_.Kill();
    if (animationTime != Seconds::zero()) {
        currentTween_ = tween::Fade(*parts_.gridObjectsGroup, 0, animationTime);
        return;
    }
    parts_.gridObjectsGroup->SetAlpha(0);
    parts_.gridOutline->Hide();
}

void PolyominoCellView::MoveTableOutlineToHolder(Node& parent) const {
    // Lined up with its square first, so that it leaves for the new parent from the right place.
    ResetOutlinePosition();
    parts_.tableOutline->SetParent(parent);
}

void PolyominoCellView::MoveShadowToHolder(Node& holder) const {
    Node& shadow = parts_.shadowImage->GetNode();
    shadow.SetParent(holder);
    shadow.SetAsFirstSibling();
}

Vec2 PolyominoCellView::BackgroundSize() const {
    return parts_.parentBG->GetNode().Size();
}

Vec2 PolyominoCellView::TableOutlineSize() const {
    return {parts_.tableOutline->Width(), parts_.tableOutline->Height()};
}

Color PolyominoCellView::BackgroundColor() const {
    return parts_.parentBG->GetColor();
}

Color PolyominoCellView::GridOutlineColor() const {
    return parts_.gridOutline->CurrentColor();
}

void PolyominoCellView::SetGridOutlineColor(Color color) {
    parts_.gridOutline->ChangeColor(color);
}

bool PolyominoCellView::IsGridObjectsVisible() const {
    // Exact on purpose of the value set by `ShowOutline`: a group halfway through its fade, at
    // 0.5, already counts as not visible.
    return parts_.gridObjectsGroup->Alpha() == 1;
}

void PolyominoCellView::SetDefaultPosition() const {
    // The width serves both axes, so squares are assumed. With a size of 100, index (2, 1) and
    // offset (100, 50), the square lands at (200, 100) - (100, 50) = (100, 50).
    GetNode().Place({.size = tableSize_, .offset = tableSize_.x * Vec2(runtimeIndex_) - positionOffset_});
    GetNode().SetScale(1);
}

void PolyominoCellView::ResetOutlinePosition() const {
    Node& outline = parts_.tableOutline->GetNode();
    outline.SetParent(parts_.parentBG->GetNode(), Keep::LocalPlacement);
    // The negative inset lets the outline stick out on each side: around a square of 100 it
    // measures 100 + 2 * 8 = 116.
    outline.Place(Placement::Fill(Insets::All(-TableOutlineOverhang)));
    outline.SetScale(1);
}

void PolyominoCellView::ShowOutlineOfPlace() const {
    (isSnapped_ ? parts_.gridOutline : parts_.tableOutline)->Show();
    (isSnapped_ ? parts_.tableOutline : parts_.gridOutline)->Hide();
}

}  // namespace quillon
