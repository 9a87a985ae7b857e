#pragma once

#include <map>

#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Field/IGridPresenter.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridDividerService.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "tests/support/ModulesTest.h"

namespace quillon {

/// The field alone, with no pieces and no tray.
class FieldTest : public ModulesTest {
protected:
    void SetUp() override;

    /// A level in the top left corner. A digit is a cell of that colour; `headers` are keyed by column and row.
    static FieldData Draw(const std::vector<std::string>& picture,
                          const std::map<std::pair<int, int>, std::string>& headers = {});

    /// In place of the level before, in play, with that colour selected.
    void OpenField(const FieldData& level, int firstColor = 1, ColorQueueType queue = ColorQueueType::Strict);
    Handle<GridCellView> At(int column, int row) const { return view->GridCells()[row][column]; }

    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<GameStateModel> state;
    std::shared_ptr<GameTableModel> table;
    std::shared_ptr<IColorModel> colors;
    std::shared_ptr<IGridDividerService> dividers;
    std::shared_ptr<IGridPresenter> presenter;
    Handle<FieldGridsView> view;
};

}  // namespace quillon
