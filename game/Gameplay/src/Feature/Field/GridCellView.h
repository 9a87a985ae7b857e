#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Tuning/FieldConfig.h"
#include "game/Gameplay/src/Infrastructure/Tuning/GridCellColorConfig.h"

namespace quillon {

class Graphic;
class Shape;
class Text;

/// A numbered cell of the field.
class GridCellView final : public BaseView, public IGridCell {
public:
    struct Parts {
        /// Holds everything else.
        Handle<Node> baseParent;
        Handle<Text> numText;
        Handle<Text> selectedNumText;
        /// Its border is the cell's stroke.
        Handle<Shape> backgroundImage;
        /// Marks where a dragged piece would land.
        Handle<Graphic> selectedEffectImage;
        Handle<IOutline> hintOutline;
        Handle<IOutline> fieldOutline;
        Handle<Graphic> fieldShadow;
        Handle<Graphic> dotImage;
    };

    explicit GridCellView(Parts parts) : parts_(std::move(parts)) {}

    /// `gridIndex` is its column and its row; `fakeIndex` the number that it shows.
    void Initialize(Vec2Int gridIndex, std::string shapeName, int colorIndex, int fakeIndex,
                    AnimationConfig hideAnimationConfig, const GridCellColorConfig& colorConfig);
    void SetNumIndex(int numIndex);
    /// Outlines the sides that face none of these, and puts its shadow below all children of `shadowParent`.
    void AdjustFieldOutline(const GridCells& neighbourCells, Node& shadowParent);
    /// Makes an excess cell of one that has no state yet.
    void SetEmpty();
    /// Destroys all that it shows. The cell itself stays.
    void DestroyHolder() const { parts_.baseParent->Destroy(); }
    Vec2 Size() const { return RectSize(); }

    bool IsHeader() const override { return !shapeName_.empty(); }
    const std::string& ShapeName() const override { return shapeName_; }
    int ColorIndex() const override { return colorIndex_; }
    Vec2Int CellPosition() const override { return cellPosition_; }

    Handle<IOutline> HintOutline() const override { return parts_.hintOutline; }
    GridCellState CurrentState() const override { return state_; }
    Node& Rect() const override { return UiRect(); }
    Handle<IGridCell> HeaderCell() const override { return headerCell_; }
    void SetHeaderCell(Handle<IGridCell> header) override { headerCell_ = std::move(header); }
    bool IsFilled() const override { return isFilled_; }
    int SiblingIndex() const override { return BaseView::SiblingIndex(); }
    void TryToRelease(int originColorIndex) override;
    void SetStateOverDrag(bool isUnderCell) override;
    void SnapToGrid(int originColorIndex) override { SetState(true, StateWhenSelecting(originColorIndex), false); }
    void Select(bool animated) override { SetState(isFilled_, GridCellState::Selected, animated); }
    void Unselect(bool animated) override { SetState(isFilled_, GridCellState::Unselected, animated); }
    void MoveInParent() override;
    void MoveShadow(int shadowSiblingIndex) override;

private:
    /// The colours that change with the state.
    struct Look {
        Color background, stroke, shadow, number, selectedNumber, dot;
    };

    void OnDestroy() override;

    bool IsSelected() const {
        return state_ == GridCellState::Selected || state_ == GridCellState::SelectedHighlighted;
    }
    GridCellState StateWhenSelecting(int originColorIndex) const {
        return originColorIndex == colorIndex_ ? GridCellState::Selected : GridCellState::Unselected;
    }
    void SetState(bool isFilled, GridCellState state, bool animated);
    Look LookOfState() const;
    void Show(const Look& look);
    void FadeTo(const Look& look);

    Parts parts_;
    Handle<IGridCell> headerCell_;
    bool isFilled_ = false;
    std::string shapeName_;
    int colorIndex_ = 0;
    GridCellState state_ = GridCellState::NotInit;
    Vec2Int cellPosition_{};
    AnimationConfig hideAnimationConfig_;
    GridCellColorConfig colorConfig_;
    Look look_;
    Tween stateSwitch_;
};

/// From the top, each row from the left.
using GridCellViews = std::vector<std::vector<Handle<GridCellView>>>;

}  // namespace quillon
