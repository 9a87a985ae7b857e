/*
 * Fills the tray at the start of a level and keeps it in step with the selected colour, the
 * screen's size and the pieces' moves. `Initialize` spawns the pieces into the table model, then
 * deals them out to groups; from there on, events drive the rest. A colour change goes through
 * `ShowColor` to `SelectColor`, which lays the pieces out the first time and afterwards leaves
 * them where they were. The model is the one record of which pieces are on the field, so handlers
 * update it before they read it.
 */
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/layout/Layout.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Input/UiRectExtender.h"
#include "game/Gameplay/src/Feature/Pieces/IPolyominoBuilder.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Feature/Screen/BaseGameplayView.h"
#include "game/Gameplay/src/Feature/Tray/TableGroupView.h"
#include "game/Gameplay/src/Feature/Tray/TableView.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/TableConfig.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

// `random` is copied for the shuffler and only then moved. That holds because `shuffler_` is
// declared before `random_`, and members are initialised in the order of declaration.
TablePresenter::TablePresenter(std::shared_ptr<IPolyominoBuilder> polyominoBuilder,
                               std::shared_ptr<GameTableModel> gameTableModel,
                               std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher,
                               std::shared_ptr<HintModel> hintModel, std::shared_ptr<GameStateModel> gameStateModel,
                               std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IPreferences> preferences,
                               std::shared_ptr<Random> random)
    : polyominoBuilder_(std::move(polyominoBuilder)),
      gameTableModel_(std::move(gameTableModel)),
      actionsDispatcher_(std::move(actionsDispatcher)),
      hintModel_(std::move(hintModel)),
      gameStateModel_(std::move(gameStateModel)),
      userProfile_(std::move(userProfile)),
      shuffler_(std::move(preferences), random),
      random_(std::move(random)) {}

void TablePresenter::Initialize(Handle<BaseGameplayView> view, const FieldData& fieldData, bool shufflePolies) {
    view_ = std::move(view);
    tableView_ = view_->GetTableView();
    subscriptions_ += gameStateModel_->ColorIndex.AddListener([this](int index) { OnColorChanged(index); }, false);
    subscriptions_ += gameStateModel_->State.AddListener([this](GameState state) { OnGameStateChanged(state); }, false);
    subscriptions_ += gameStateModel_->OnColorReset.Subscribe(this, &TablePresenter::OnColorReset);
    subscriptions_ += hintModel_->OnOutlineEnabled.Subscribe(this, &TablePresenter::OnOutlineEnabled);
    subscriptions_ += view_->GetScene().OnViewportChanged.Subscribe(this, &TablePresenter::OnScreenResized);
    polyominoBuilder_->Initialize(tableView_->HolderPrefab());

    std::vector<ShapeData> shapes = fieldData.field;
    // Cells without a shape or a colour stand for no piece. They go before the shuffle, so that it
    // deals only with real ones.
    std::erase_if(shapes, [](const ShapeData& cell) { return cell.shapeId.empty() || cell.colorIndex == 0; });
    if (shufflePolies) shapes = shuffler_.ShuffleShapes(std::move(shapes), gameStateModel_->levelId);

    // The groups are made once, for the largest count, and start hidden. `SelectColor` turns on
    // those that hold pieces of the shown colour.
    for (int i = 0; i < TableConfig::MaxGroupCount; ++i) {
        groups_.push_back(tableView_->GroupPrefab().Instantiate(tableView_->Content()));
        groups_.back()->SetActive(false);
    }
    // The model must have the pieces before they are dealt out, as the number of groups depends on
    // how many a colour has. Measuring here also gives `OnScreenResized` a size to compare with.
    for (const ShapeData& shape : shapes) SpawnPoly(shape.colorIndex, shape.shapeId);
    MeasureScreen();
    DistributeOverGroups();
    MoveFamilyOutlines();
}

void TablePresenter::Dispose() {
    // Tasks, tweens and subscriptions end first, so that none of them reaches a piece or group
    // while these are being destroyed. The model is cleared only after the walk over its pieces.
    EndTasks();
    for (const Tween& sequence : std::exchange(sequences_, {})) sequence.Kill();
    subscriptions_.Clear();

    // The screen may have gone first, and taken them along.
    for (const auto& [colorIndex, pieces] : gameTableModel_->Polyominoes()) {
        for (const PolyLocation& piece : pieces) {
            if (!piece.poly) continue;
            piece.poly->RemoveCells();
            piece.poly->Destroy();
        }
    }
    gameTableModel_->Clear();
    for (const auto& group : std::exchange(groups_, {})) {
        if (group) group->Destroy();
    }
    shownColors_.clear();
    entering_.clear();
}

Polies TablePresenter::PoliesOf(int colorIndex, std::optional<PolyominoGamePosition> position) const {
    Polies polies;
    // `at` throws for a colour that the model lacks.
    if (!gameTableModel_->Polyominoes().contains(colorIndex)) return polies;
    for (const PolyLocation& piece : gameTableModel_->Polyominoes().at(colorIndex)) {
        if (!position || piece.gamePosition == position) polies.push_back(piece.poly);
    }
    return polies;
}

Polies TablePresenter::SelectedInTray() const {
    return PoliesOf(gameStateModel_->ColorIndex.Value(), PolyominoGamePosition::Table);
}

// Sorts its own copy, so the caller's order stays. The sort is not stable: pieces with equal cell
// counts may come out in either order.
Polies TablePresenter::LargestFirst(Polies polies) {
    std::ranges::sort(polies, [](const auto& first, const auto& second) {
        return TableGroupView::SortComparison(*first, *second) < 0;
    });
    return polies;
}

// Gives the size of the list, not -1, for a piece that is not in it.
int TablePresenter::IndexIn(const Polies& polies, const Handle<IPolyHolder>& poly) {
    return static_cast<int>(std::ranges::find(polies, poly) - polies.begin());
}

void TablePresenter::SpawnPoly(int colorIndex, const std::string& shapeId) {
    const Handle<IPolyHolder> poly = polyominoBuilder_->BuildByPattern(colorIndex, shapeId);
    subscriptions_ += poly->OnSnapToGrid.Subscribe(this, &TablePresenter::OnPolyCellsSnappedToGrid);
    subscriptions_ += poly->OnReturnedToTable.Subscribe(this, &TablePresenter::OnPolyReturnedToTable);
    subscriptions_ += poly->OnDragStarted.Subscribe(PolyDragStarted);
    subscriptions_ += poly->GetLayerRectInfo.Subscribe(this, &TablePresenter::OnPolyAskLayerRectInfo);
    gameTableModel_->AddPolyominoToColor(colorIndex, poly);
    // Hidden until `ShowColor` reaches the piece's colour.
    poly->ShowHide(false);
    poly->SetParent(tableView_->Content());
}

void TablePresenter::DistributeOverGroups() const {
    for (const auto& [colorIndex, pieces] : gameTableModel_->Polyominoes()) {
        const int groupCount = TableConfig::Create(static_cast<int>(pieces.size())).groupCount;
        for (int i = 0; i < groupCount; ++i) groups_[i]->ResetColorGroup(colorIndex);
        // Dealt in turn: with 7 pieces and 2 groups, the first gets pieces 0, 2, 4 and 6, the
        // second 1, 3 and 5. A colour with pieces needs at least one group, or the remainder would
        // divide by zero.
        for (int i = 0; i < std::ssize(pieces); ++i) groups_[i % groupCount]->Add(pieces[i].poly, *random_);
    }
}

void TablePresenter::MeasureScreen() {
    // Sizes are read below, so the layout has to be brought up to date first.
    RebuildLayout(view_->GetNode());
    tableSize_ = tableView_->RectSize();
    gameTableModel_->viewportUpperEdge = UiRectExtender::GetTableUpperBoundOnScreen(tableView_->Rect());
}

void TablePresenter::OnScreenResized() {
    const Vec2 before = tableSize_;
    MeasureScreen();
    // Less than one unit counts as no change, which spares the player's arrangement. The model's
    // upper edge has been refreshed by now in either case.
    if (distance(before, tableSize_) < 1) return;

    // Where the pieces lay may no longer be in the tray.
    shownColors_.clear();
    ShowColor(gameStateModel_->ColorIndex.Value(), true, false);
}

void TablePresenter::ShowColor(int colorIndex, bool placeInOriginTablePosition, bool animate) {
    for (const auto& [otherIndex, pieces] : gameTableModel_->Polyominoes()) {
        if (otherIndex == colorIndex) continue;
        for (const PolyLocation& piece : pieces) piece.poly->ShowHide(false);
    }
    const auto count = static_cast<int>(PoliesOf(colorIndex).size());
    if (count == 0) return;

    const TableConfig config = TableConfig::Create(count);
    tableView_->AdjustGrid(config.constraintCount, config.groupCount);
    // The colour is looked up before it is inserted below; the other way round, its first showing
    // would pass for a later one and its pieces would not be laid out.
    SelectColor(colorIndex, placeInOriginTablePosition || !shownColors_.contains(colorIndex), animate);
    shownColors_.insert(colorIndex);
}

void TablePresenter::SelectColor(int colorIndex, bool place, bool animate) const {
    // Includes the pieces on the field, so a waiting piece keeps its index when others are played.
    // With sizes 5, 4 and 3 and the 4 on the field, the tray's two get 0 and 2, not 0 and 1.
    const Polies sorted = LargestFirst(PoliesOf(colorIndex));
    for (const auto& group : groups_) {
        group->SetActive(std::ranges::any_of(sorted, [&](const auto& poly) { return group->Contains(poly); }));
    }
    tableView_->ArrangeSlots(sorted);

    for (const auto& poly : LargestFirst(PoliesOf(colorIndex, PolyominoGamePosition::Table))) {
        poly->PlaceInTable(IndexIn(sorted, poly), place, animate);
    }
}

void TablePresenter::OnColorChanged(int colorIndex) {
    ShowColor(colorIndex, false, false);

    // For the other colours, `HideOutline` gets true only during play, and only for a piece on the
    // field whose grid objects are visible. `ShowColor` has run by then, so that visibility is the
    // one it left.
    const bool playing = gameStateModel_->State.Value() == GameState::Playing;
    for (const auto& [pieceColor, pieces] : gameTableModel_->Polyominoes()) {
        for (const auto& [poly, position] : pieces) {
            if (pieceColor == colorIndex) {
                poly->ShowOutlineInCells(Color::White);
            } else {
                poly->HideOutline(playing && position == PolyominoGamePosition::Grid && poly->IsGridObjectsVisible());
            }
        }
    }
}

void TablePresenter::OnGameStateChanged(GameState state) const {
    // On a win the pieces of the selected colour lose the outline that `OnColorChanged` gave them,
    // whether on the field or in the tray.
    if (state != GameState::Win) return;
    for (const auto& poly : PoliesOf(gameStateModel_->ColorIndex.Value())) poly->HideOutline(true);
}

// Serves moves in both directions, since `OnPolyReturnedToTable` calls it too; `move.newPosition`
// tells the model where the piece is now.
void TablePresenter::OnPolyCellsSnappedToGrid(const Handle<IPolyHolder>& poly, const MoveData& move) const {
    // The move's count and the board's progress are parts of one section.
    const Subscription saving = userProfile_->HoldWrites();
    actionsDispatcher_->TryToIncrementMoveCounter(move);
    gameTableModel_->UpdatePolyPositions(poly->Model().colorIndex, {poly}, move.newPosition);
}

void TablePresenter::OnPolyReturnedToTable(const Handle<IPolyHolder>& poly, const MoveData& move) const {
    // Comes first, so that `SelectedInTray` already finds the returned piece. The loop then undoes
    // the reordering by `PolyDragStarted`: sizes 3, 5 and 4 get sibling indices 2, 0 and 1.
    OnPolyCellsSnappedToGrid(poly, move);
    int index = 0;
    for (const auto& waiting : LargestFirst(SelectedInTray())) waiting->SetSiblingIndex(index++);
}

LayerRectInfo TablePresenter::OnPolyAskLayerRectInfo() const {
    const Node& layer = view_->LayerRect();
    // The banner's spacer is taken off the height alone. Only the x scale is passed on, which
    // presumes a layer scaled evenly. `LayerRect` throws until the view has received its layer, so
    // no piece may ask earlier.
    return {.scale = layer.Scale().x, .size = layer.Size() - Vec2(0, view_->AdvertiseSpacerRect().Size().y)};
}

}  // namespace quillon
