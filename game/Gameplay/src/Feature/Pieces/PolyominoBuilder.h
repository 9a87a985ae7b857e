/*
 * Builds pieces from a prefab that `Initialize` has to supply before the first `BuildByPattern`.
 * The services that pieces need are held once and handed to each piece as it is built.
 */
#pragma once

#include <memory>

#include "game/Gameplay/src/Feature/Pieces/IPolyominoBuilder.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyModel.h"

namespace quillon {

class IColorModel;

class PolyominoBuilder final : public IPolyominoBuilder {
public:
    PolyominoBuilder(std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IColorModel> colorModel,
                     std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<HintModel> hintModel,
                     std::shared_ptr<IInputDispatcher> inputDispatcher, std::shared_ptr<IAudioManager> audioManager,
                     std::shared_ptr<IGridDividerService> gridDividerService, std::shared_ptr<Scene> scene);

    // A later call changes the prefab only for pieces built from then on.
    void Initialize(Template<PolyominoHolderView> holderPrefab) override { holderPrefab_ = std::move(holderPrefab); }
    Handle<PolyominoHolderView> BuildByPattern(int colorIndex, const std::string& pattern) override;

private:
    PolyServices services_;
    std::shared_ptr<IColorModel> colorModel_;
    std::shared_ptr<Scene> scene_;
    Template<PolyominoHolderView> holderPrefab_;
};

}  // namespace quillon
