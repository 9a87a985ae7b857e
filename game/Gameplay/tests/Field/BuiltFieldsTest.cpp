/*
 * Opens each level of the loaded default collection on a bare field and checks its geometry. Cells
 * must lie inside the card, and no divider may run between two cells of one piece's place. The
 * first and last levels are also dressed with a hint and a hovering piece and captured as
 * screenshots.
 */
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"
#include "game/Gameplay/tests/Field/FieldTest.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/Theme/Backdrop.h"

namespace quillon {

namespace {

TEST_F(FieldTest, EveryBuiltLevelLiesOnItsCardAndNoDividerCutsAPiecesPlace) {
    Await(container.Resolve<IConfigurationsManager>()->LoadCollections("default", "", "", false, {}));
    const auto& levels = container.Resolve<LevelCollection>()->Items;
    ASSERT_FALSE(levels.empty());
    theme::Backdrop(root);

    for (const auto& level : levels) {
        SCOPED_TRACE(level->id);
        OpenField(level->gridConfig, 1, level->colorQueue);
        for (const auto& cell : table->PictureCells())
            EXPECT_TRUE(view->Rect().WorldRect().Contains(cell->Rect().WorldRect()));
        for (const ColorInfo& color : colors->Colors()) {
            // Lines exist only for a colour that has been selected. Without this the divider check
            // would pass for colours that have no lines yet.
            state->ColorIndex.SetValue(color.originIndex);
            for (const auto& place : table->GetHeadersByColor(color.originIndex)) {
                EXPECT_FALSE(dividers->HasAnyDividerBetweenGridCells(place.familyCells, color.originIndex));
            }
        }
        if (level != levels.front() && level != levels.back()) continue;

        // With one place hinted, and a piece about to land on another.
        state->ColorIndex.SetValue(1);
        const auto places = table->GetHeadersByColor(1);
        const GridCells& hinted = places.front().familyCells;
        // The whole family goes to each outline, so that a cell can tell its border from its inner
        // edges.
        for (const auto& cell : hinted)
            cell->HintOutline()->Setup(*cell, hinted, table->GetFieldConfig().hintOutlineColor);
        StepFor(0.5s);
        for (const auto& cell : places.back().familyCells) cell->SetStateOverDrag(true);
        // The value that Screenshot returns is kept in the test report as the level's draw calls.
        RecordProperty(level->id + "-draw-calls", Screenshot("field-" + level->id));
    }
}

}  // namespace

}  // namespace quillon
