#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "game/Gameplay/src/Feature/Dividers/DividerData.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridDividerService.h"

namespace quillon {

struct GameSettings;
struct GameStateModel;
class GameTableModel;
class Random;

/// Which inner lines a colour gets is drawn by lot when it is first selected, and holds for the rest of the level.
class GridDividerService final : public IGridDividerService {
public:
    GridDividerService(std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<GameStateModel> gameStateModel,
                       std::shared_ptr<GameSettings> gameSettings, std::shared_ptr<Random> random);

    void Initialize(Handle<IDividersView> dividersView) override;
    bool HasAnyDividerBetweenGridCells(const GridCells& familyGridCells, int originColorIndex) const override;
    void Dispose() override;

private:
    void OnColorChanged(int colorIndex);
    void ShowOnly(int colorIndex) const;
    DividerData FindPairs(int colorIndex) const;
    void SpawnLines(DividerData& data) const;
    void SpawnLine(const ConnectedGridCells& pair, DividerData& data) const;
    void SpawnCorners(DividerData& data) const;

    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<Random> random_;
    std::map<int, DividerData> colors_;
    Handle<IDividersView> view_;
    /// Of the inner boundaries that get a line, in percent.
    float share_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace quillon
