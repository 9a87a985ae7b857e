/*
 * Makes one piece from a shape id and a colour index: the pattern becomes a list of cells, the
 * index becomes a colour, and a fresh copy of the holder prefab is filled with both.
 */
#include "game/Gameplay/src/Feature/Pieces/PolyominoBuilder.h"

#include "engine/scene/Scene.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"

namespace quillon {

// The braces fill `PolyServices` by position, so this order has to follow that of its fields.
PolyominoBuilder::PolyominoBuilder(std::shared_ptr<GameStateModel> gameStateModel,
                                   std::shared_ptr<IColorModel> colorModel,
                                   std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<HintModel> hintModel,
                                   std::shared_ptr<IInputDispatcher> inputDispatcher,
                                   std::shared_ptr<IAudioManager> audioManager,
                                   std::shared_ptr<IGridDividerService> gridDividerService,
                                   std::shared_ptr<Scene> scene)
    : services_{std::move(gameStateModel),  std::move(gameTableModel), std::move(hintModel),
                std::move(inputDispatcher), std::move(audioManager),   std::move(gridDividerService)},
      colorModel_(std::move(colorModel)),
      scene_(std::move(scene)) {}

Handle<PolyominoHolderView> PolyominoBuilder::BuildByPattern(int colorIndex, const std::string& pattern) {
    // Both lookups come before the prefab is instantiated, because either may throw; done later, a
    // failure would leave an empty holder in the scene.
    const std::vector<Vec2Int> config = PatternConfig::CellsOf(pattern);
    const Color color = colorModel_->GetColorByIndex(colorIndex);
    auto holder = holderPrefab_.Instantiate(scene_->Root());
    holder->BuildHolder(config, color, colorIndex, pattern, services_);
    return holder;
}

}  // namespace quillon
