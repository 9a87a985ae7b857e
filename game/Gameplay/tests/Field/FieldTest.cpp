/*
 * Sets up the field on its own for the tests that derive from it. Draw turns a small picture into
 * level data of full size, and OpenField swaps the current level for a new one in a fixed order.
 * The models come from the module's container, so tests and presenter share the same state.
 */
#include "game/Gameplay/tests/Field/FieldTest.h"

#include "engine/scene/Template.h"
#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"

namespace quillon {

void FieldTest::SetUp() {
    ModulesTest::SetUp();
    Container& module = *container.Resolve<Container>("GameplayModule");
    settings = module.Resolve<GameSettings>();
    state = module.Resolve<GameStateModel>();
    table = module.Resolve<GameTableModel>();
    colors = module.Resolve<IColorModel>();
    dividers = module.Resolve<IGridDividerService>();
    presenter = module.Resolve<IGridPresenter>();
}

FieldData FieldTest::Draw(const std::vector<std::string>& picture,
                          const std::map<std::pair<int, int>, std::string>& headers) {
    constexpr int Columns = FieldHelper::ColumnCount;
    FieldData level{.field = std::vector<ShapeData>(std::size_t{Columns} * FieldHelper::RowCount),
                    .colors = {"#f00", "#0f0", "#00f"}};
    for (int row = 0; row < std::ssize(picture); ++row) {
        // Each row starts at its own full-width offset, so a short picture leaves the remaining
        // columns at their default. Row 1 starts at index 12.
        for (int index = row * Columns; const char letter : picture[row])
            level.field[index++].colorIndex = letter == '.' ? 0 : letter - '0';
    }
    // Column 2 of row 1 is cell 1 * 12 + 2 = 14.
    for (const auto& [place, shapeId] : headers) level.field[place.second * Columns + place.first].shapeId = shapeId;
    return level;
}

void FieldTest::OpenField(const FieldData& level, int firstColor, ColorQueueType queue) {
    // Presenter and dividers let go of the old view before it is destroyed. This also runs for the
    // first level, when neither has been initialised by the test.
    presenter->Dispose();
    dividers->Dispose();
    if (view) view->GetNode().Destroy();
    // Zero is the colour of excess cells, so the selection of the level before does not carry over
    // while the new one is built.
    state->ColorIndex.SetValue(0);
    state->State.SetValue(GameState::Initialization);
    state->levelId = "owl_1";

    view = Template("Field", BuildFieldGrids).Instantiate(root);
    view->AnimatedCanvasGroup().SetAlpha(1);
    colors->Initialize(level, queue, state->levelId);
    presenter->Initialize(level, view);
    // The colour is selected before the dividers start, so they begin with a valid selection. Play
    // begins last, and one frame lets the layout settle.
    state->ColorIndex.SetValue(firstColor);
    dividers->Initialize(view->DividersView());
    state->State.SetValue(GameState::Playing);
    Step();
}

}  // namespace quillon
