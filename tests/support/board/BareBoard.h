#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "game/Gameplay/src/Feature/Screen/ClassicGameplayView.h"
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"

namespace quillon {

class IGridPresenter;

/// The levels that the content builder has made, the tutorial's too.
std::vector<LevelData> BuiltLevels();

/// One level's board on the real views, with none of the flow around it: nothing selects colours, wins or saves.
/// It is in play, with colour 1 selected. Link `test_board`.
class BareBoard {
public:
    /// `game` has every module installed.
    BareBoard(Container& game, const LevelData& level);
    BareBoard(const BareBoard&) = delete;
    BareBoard& operator=(const BareBoard&) = delete;
    ~BareBoard();

    ClassicGameplayView& View() const { return *view_; }
    TablePresenter& Tray() const { return *tray_; }

private:
    std::shared_ptr<Container> module_;
    Handle<Node> layer_;
    Handle<ClassicGameplayView> view_;
    std::shared_ptr<IGridPresenter> field_;
    std::shared_ptr<TablePresenter> tray_;
    CancellationSource input_;
};

}  // namespace quillon
