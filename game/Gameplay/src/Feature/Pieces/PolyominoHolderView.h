#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/ICanvasHolder.h"
#include "game/Gameplay/src/Feature/Pieces/PolyHolderAnimator.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoCellView.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"
#include "game/Gameplay/src/Infrastructure/Tuning/PolySettings.h"

namespace quillon {

/// A piece. It carries its cells in the tray and on the move, and lends them to the field while it lies there.
/// Its clone looks the same, but has no model and does nothing.
class PolyominoHolderView final : public Component,
                                  public IPolyHolder,
                                  public IRaycastableCanvasHolder,
                                  public IAnimatedView {
public:
    enum class MoveType { ToTable = 0, ToGrid = 1, BackToGrid = 2 };

    struct Parts {
        Template<PolyominoCellView> cellPrefab;
        PolySettings polySettings;
        /// Shows the piece, and lifts it above everything while it moves.
        Handle<Canvas> canvas;
        Handle<CanvasGroup> canvasGroup;
        Handle<GraphicRaycaster> graphicRaycaster;
    };

    explicit PolyominoHolderView(Parts parts) : parts_(std::move(parts)) {}

    PolyModel& Model() override;
    Vec2 Position() const override { return GetNode().WorldPosition(); }
    int SiblingIndex() const override { return GetNode().SiblingIndex(); }
    bool IsSnapped() const override;
    std::optional<Vec2Int> HeaderCellGridPosition() const override;
    const PolyCells& Cells() const override { return cells_; }
    Handle<IPolyominoCell> HeaderPolyCell() const override;
    bool IsGridObjectsVisible() const override { return cells_.at(0)->IsGridObjectsVisible(); }

    void BuildHolder(std::span<const Vec2Int> config, Color color, int colorIndex, std::string shapeName,
                     PolyServices services) override;
    void SetOriginPositionParent(Node& positionParent) override { Model().originTableParentPosition = positionParent; }
    void ShowHide(bool show) override;
    void RemoveCells() override;
    void ShowOutlineInCells(Color color) override;
    void HideOutline(bool animated) override;
    void SetSiblingIndex(int index) override { GetNode().SetSiblingIndex(index); }
    void SetPosition(Vec2 position) override { GetNode().SetWorldPosition(position); }
    void SetParent(Node& parent) override;
    void SetAsLastSibling() override { GetNode().SetAsLastSibling(); }
    void UniteCellsInHolder() override;
    void Destroy() override;

    bool CanBePlacedInGrid(const GridCells& nearestGrids) const override;
    void InsertCellsIntoGrid(const GridCells& gridCells) override;
    void PlaceInTable(int siblingIndex, bool placeInOrigin, bool animated) override;
    /// A piece for which there is no place goes to its slot in the tray.
    void MoveToGrid(Handle<IGridCell> chosenHeaderGridCell) override;

    Canvas& GetCanvas() const override { return *parts_.canvas; }
    CanvasGroup& GetCanvasGroup() const override { return *parts_.canvasGroup; }
    GraphicRaycaster& GetGraphicRaycaster() const override { return *parts_.graphicRaycaster; }
    Node& Transform() const override { return GetNode(); }
    Node& AnimatedTransform() const override { return GetNode(); }
    CanvasGroup& AnimatedCanvasGroup() const override { return *parts_.canvasGroup; }

private:
    const PolyServices& Services() const { return model_.services; }
    int SelectedColor() const;
    void ChangeCellsOutlineColor(bool correctGridPosition) const;
    void PlaySound(const std::string& soundName, float volume = 1) const;

    // In the player's hand: PolyominoHolderDrag.cpp
    void ConnectToInput();
    bool TryStartDrag(const Handle<IPolyHolder>& actionHolder);
    void BeginDrag();
    bool IsHeld(const Handle<IPolyHolder>& holder);
    void OnDrag(const Handle<IPolyHolder>& holder, Vec2 deltaMove);
    Vec2 CalculateMovePosition(Vec2 deltaMove, bool useAcceleration, float follow);
    Vec2 ClampPolyPositionInScreen(Vec2 position) const;
    void ClearAllShadow() const;
    void FindNearestGrids() const;
    void OnCellEndDrag(const Handle<IPolyHolder>& actionHolder);
    void CheckAndSnap(bool correctGridPosition, bool isMouseUnderTable);

    // On its own: PolyominoHolderMoves.cpp
    void SetMotion(PolyMotion motion);
    void Snap(bool playSound = true);
    Tween MoveToAsync(MoveType moveType, Vec2 movePos, bool anchorMove, Seconds animationTime, bool playSound);
    void SendToSlot();
    void ArriveInTable(bool playSound);
    MoveData RecordArrival(PolyominoGamePosition position);

    Parts parts_;
    PolyModel model_;
    /// The same cells twice: as others see them, and as views.
    PolyCells cells_;
    std::vector<Handle<PolyominoCellView>> cellViews_;
    PolyHolderAnimator animator_;
    float currentLerpSpeed_ = 0;
    /// The column and the row from which it was taken.
    std::optional<Vec2Int> previousGridPosition_;
    Subscriptions input_;
};

/// The size of a piece's cells while it lies in the tray.
inline constexpr float TableCellSize = 44;

Handle<PolyominoHolderView> BuildPolyominoHolder(Node& root);

}  // namespace quillon
