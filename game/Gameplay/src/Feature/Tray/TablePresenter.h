#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Gameplay/src/Infrastructure/Animation/IEntryExitAnimated.h"
#include "game/Gameplay/src/Infrastructure/Colors/Shuffler.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

class BaseGameplayView;
struct FieldData;
class GamePlayerActionsDispatcher;
class HintModel;
class IPolyominoBuilder;
class IUserProfile;
class TableGroupView;
class TableView;

/// Runs the tray for one level: builds its pieces, shows those of the selected colour, and tells the board's model
/// where each has gone.
class TablePresenter final : public IEntryExitAnimated, public TaskOwner {
public:
    TablePresenter(std::shared_ptr<IPolyominoBuilder> polyominoBuilder, std::shared_ptr<GameTableModel> gameTableModel,
                   std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher, std::shared_ptr<HintModel> hintModel,
                   std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IUserProfile> userProfile,
                   std::shared_ptr<IPreferences> preferences, std::shared_ptr<Random> random);

    /// After the field's and the hint model's, and before the first colour is selected.
    void Initialize(Handle<BaseGameplayView> view, const FieldData& fieldData, bool shufflePolies);
    /// Destroys the pieces.
    void Dispose();

    /// Makes that colour's pieces in the tray transparent until their entry.
    void SetAlphaForPoliesByIndex(int originColorIndex) const;

    void PrepareToEntryAnimation() override;
    Task<> EntryAsync(AnimatedEntryConfig config, CancellationToken token) override;
    Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken token) override;

private:
    /// In the model's order. A colour may have none.
    Polies PoliesOf(int colorIndex, std::optional<PolyominoGamePosition> position = {}) const;
    Polies SelectedInTray() const;
    static Polies LargestFirst(Polies polies);
    static int IndexIn(const Polies& polies, const Handle<IPolyHolder>& poly);

    void SpawnPoly(int colorIndex, const std::string& shapeId);
    void DistributeOverGroups() const;
    void MeasureScreen();
    void OnScreenResized();
    void ShowColor(int colorIndex, bool placeInOriginTablePosition, bool animate);
    void SelectColor(int colorIndex, bool place, bool animate) const;

    void OnColorChanged(int colorIndex);
    void OnGameStateChanged(GameState state) const;
    void OnPolyCellsSnappedToGrid(const Handle<IPolyHolder>& poly, const MoveData& move) const;
    void OnPolyReturnedToTable(const Handle<IPolyHolder>& poly, const MoveData& move) const;
    static void PolyDragStarted(const Handle<IPolyHolder>& poly) { poly->SetAsLastSibling(); }
    LayerRectInfo OnPolyAskLayerRectInfo() const;

    // TablePresenterAnimation.cpp
    Task<> WaitForSequencesAsync(CancellationToken token);

    // TablePresenterHints.cpp
    void MoveFamilyOutlines() const;
    void OnOutlineEnabled(int enabledColorIndex, const GridCells& hintedHeaderGridCells) const;
    void MovePoliesByHint(int colorIndex, const GridCells& headers, Polies& wrongPolies) const;
    bool IsCorrectPolyIsInsertedIntoTheHintArea(const Handle<IGridCell>& header) const;
    bool IsOnHintedHeader(const Handle<IPolyHolder>& poly) const;
    void OnColorReset(int colorIndex);
    void MoveToTableOnlyNotHintedPolies(int colorIndex) const;

    std::shared_ptr<IPolyominoBuilder> polyominoBuilder_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher_;
    std::shared_ptr<HintModel> hintModel_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    Shuffler shuffler_;
    std::shared_ptr<Random> random_;

    Handle<BaseGameplayView> view_;
    Handle<TableView> tableView_;
    std::vector<Handle<TableGroupView>> groups_;
    /// Their pieces have been laid out, and stay wherever the player leaves them.
    std::set<int> shownColors_;
    Vec2 tableSize_{};
    /// Hidden for the entry, which must bring in these even if the colour has changed meanwhile.
    Polies entering_;
    std::vector<Tween> sequences_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
