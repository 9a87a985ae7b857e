/*
 * Loads built levels and sets one up as a playable board. `BuiltLevels` unpacks the site's batched
 * configuration, and a `BareBoard` takes one of its levels through the game's own models,
 * presenters and views. The constructor moves the state from `Initialization` to `Playing` and
 * then starts the input loop. The destructor undoes the setup on the same module, which comes from
 * the `Container` passed in.
 */
#include "tests/support/board/BareBoard.h"

#include <fstream>

#include "engine/json/Json.h"
#include "engine/net/Gzip.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserFolders.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Configurations/src/Infrastructure/BatchedConfig.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Field/IGridPresenter.h"
#include "game/Gameplay/src/Feature/Tray/TableView.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridDividerService.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"

namespace quillon {

std::vector<LevelData> BuiltLevels() {
    std::ifstream file(ShareFolder() / "site/configs/quillon/prod/batched/default.gz", std::ios::binary);
    const std::string packed(std::istreambuf_iterator<char>(file), {});
    for (const BatchedConfig& entry : FromJson<std::vector<BatchedConfig>>(GzipUnpack(packed))) {
        // The entry's content is JSON held in a string, so it needs a second parse.
        if (entry.config == "LevelCollection") return FromJson<std::vector<LevelData>>(entry.variantContent);
    }
    throw std::runtime_error("The site has no levels");
}

// `module_` has to be initialised before `field_` and `tray_`, which are resolved from it; members
// follow the order of their declaration.
BareBoard::BareBoard(Container& game, const LevelData& level)
    : module_(game.Resolve<Container>("GameplayModule")),
      layer_(game.Resolve<Scene>()->Root().AddChild("Layer")),
      field_(module_->Resolve<IGridPresenter>()),
      tray_(module_->Resolve<TablePresenter>()) {
    layer_->Add<Canvas>(Canvas::Options{.sortingOrder = 500});
    view_ = Template("Gameplay", BuildClassicGameplay).Instantiate(*layer_, &game);
    view_->ReceiveLayerRect();
    const auto fieldView = view_->GetFieldGridsView();
    fieldView->AnimatedCanvasGroup().SetAlpha(1);

    const auto state = module_->Resolve<GameStateModel>();
    state->levelId = level.levelId;
    state->State.SetValue(GameState::Initialization);
    const auto colors = module_->Resolve<IColorModel>();
    // Comes before the hints, which take their number of colours from this model.
    colors->Initialize(level.gridConfig, level.colorQueue, level.levelId);
    field_->Initialize(level.gridConfig, fieldView);

    GridCells headers = module_->Resolve<GameTableModel>()->PictureCells();
    // Only the header cells go to the hints. `headers` is a local list, so the erasing leaves the
    // cells themselves alone.
    std::erase_if(headers, [](const auto& cell) { return !cell->IsHeader(); });
    module_->Resolve<HintModel>()->Initialize(colors->ColorsCount(), headers);
    tray_->Initialize(view_, level.gridConfig, true);

    state->ColorIndex.SetValue(1);
    module_->Resolve<IGridDividerService>()->Initialize(fieldView->DividersView());
    state->State.SetValue(GameState::Playing);
    const auto input = module_->Resolve<IInputDispatcher>();
    input->Initialize(view_->GetTableView()->Content());
    // Nothing awaits the detached loop; the token from `input_` is what lets the destructor cancel
    // it.
    input->StartWorkingLoop(input_.Token()).Detach();
}

BareBoard::~BareBoard() {
    layer_->Destroy();
    input_.Cancel();
    field_->Dispose();
    module_->Resolve<IInputDispatcher>()->Dispose();
    tray_->Dispose();
    // The module is not made by this object, so what was set on its state and services is cleared
    // here rather than left to member destruction. The constructor selected colour 1; this returns
    // the index to 0.
    module_->Resolve<GameStateModel>()->ColorIndex.SetValue(0);
    module_->Resolve<IGridDividerService>()->Dispose();
}

}  // namespace quillon
