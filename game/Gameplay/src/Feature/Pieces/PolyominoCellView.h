#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyominoCell.h"
#include "game/Gameplay/src/Infrastructure/Tuning/DarkLightColorConfig.h"

namespace quillon {

class CanvasGroup;
class CellOutline;
class Graphic;
class TileRelief;

/// One square of a piece. It lies in its piece, in the tray and on the move, or on a cell of the field.
class PolyominoCellView final : public BaseView, public IPolyominoCell {
public:
    /// How far the outline in the tray reaches beyond the square.
    static constexpr float TableOutlineOverhang = 8;

    struct Parts {
        /// Holds the relief and the outline on the field. Without them, the cell is a flat pixel of the picture.
        Handle<CanvasGroup> gridObjectsGroup;
        Handle<CellOutline> gridOutline;
        Handle<CellOutline> tableOutline;
        Handle<TileRelief> strokeImage;
        Handle<Graphic> shadowImage;
        Handle<Graphic> parentBG;
        DarkLightColorConfig darkLightColorConfig;
    };

    explicit PolyominoCellView(Parts parts) : parts_(std::move(parts)) {}

    /// `positionOffset` leads from the piece's header to its middle.
    void Setup(Vec2Int index, Color color, Vec2 positionOffset, int colorIndex, std::string shapeName,
               Handle<IPolyHolder> parentHolder);
    void SetupOutline(const PolyCells& familyCells, Color color) const;

    /// Frees the cell of the field on which it lay.
    void PlaceInHolder(Node& holder, int originColorIndex);
    /// Settles on its `NearestGridCell`.
    void SnapToGrid(int originColorIndex);

    void ChangeOutlineColor(Color color) const;
    void ShowOutline(Color color);
    void HideOutline(Seconds animationTime = {});

    // In the piece, every shadow lies below all cells and every outline above them.
    void MoveTableOutlineToHolder(Node& parent) const;
    void MoveShadowToHolder(Node& holder) const;

    bool IsHeader() const override { return runtimeIndex_ == Vec2Int(); }
    const std::string& ShapeName() const override { return shapeName_; }
    int ColorIndex() const override { return colorIndex_; }
    Vec2Int CellPosition() const override { return runtimeIndex_; }

    Vec2 BackgroundSize() const override;
    Vec2 TableOutlineSize() const override;
    Color BackgroundColor() const override;
    Handle<IPolyHolder> ParentHolder() const override { return parentHolder_; }
    Vec2 Size() const override { return RectSize(); }
    bool IsSnapped() const override { return isSnapped_; }
    void SetSnapped(bool snapped) override { isSnapped_ = snapped; }
    Handle<Node> Parent() const override { return GetNode().Parent(); }
    Color GridOutlineColor() const override;
    void SetGridOutlineColor(Color color) override;
    Vec2 WorldPosition() const override { return GetNode().WorldPosition(); }
    bool IsHideAnimationCompleted() const override { return !currentTween_.IsPlaying(); }
    bool IsGridObjectsVisible() const override;
    Handle<IGridCell> NearestGridCell() const override { return nearestGridCell_; }
    void SetNearestGridCell(Handle<IGridCell> cell) override { nearestGridCell_ = std::move(cell); }
    Handle<IGridCell> LastCell() const override { return lastCell_; }
    void SetLastCell(Handle<IGridCell> cell) override { lastCell_ = std::move(cell); }

private:
    void Awake() override { tableSize_ = RectSize(); }
    void SetDefaultPosition() const;
    void ResetOutlinePosition() const;
    void ShowOutlineOfPlace() const;

    Parts parts_;
    Vec2Int runtimeIndex_{};
    Handle<IPolyHolder> parentHolder_;
    Handle<IGridCell> nearestGridCell_;
    Handle<IGridCell> lastCell_;
    int colorIndex_ = 0;
    std::string shapeName_;
    bool isSnapped_ = false;
    Vec2 positionOffset_{};
    /// Its size within the piece; the coloured square always covers it.
    Vec2 tableSize_{};
    Tween currentTween_;
};

}  // namespace quillon
