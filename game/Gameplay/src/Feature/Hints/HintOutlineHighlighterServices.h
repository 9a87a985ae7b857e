#pragma once

#include "game/Gameplay/src/Feature/Hints/BaseHintOutlineHighlighterService.h"

namespace quillon {

class Random;

/// One hint outlines every place of the colour. Coming back to a hinted colour counts as a hint used, but is free.
class FullHintOutlineHighlighterService final : public BaseHintOutlineHighlighterService {
public:
    using BaseHintOutlineHighlighterService::BaseHintOutlineHighlighterService;

    Task<> OutlineAsync(int colorIndex, bool animate, CancellationToken token) override;

private:
    void OnColorIndexChanged(int colorIndex) override;
};

/// One hint outlines one place that the player has not found yet; nothing when there is none.
class SingleHintOutlineHighlighterService final : public BaseHintOutlineHighlighterService {
public:
    SingleHintOutlineHighlighterService(std::shared_ptr<GameStateModel> gameStateModel,
                                        std::shared_ptr<HintModel> hintModel,
                                        std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<Random> random);

    Task<> OutlineAsync(int colorIndex, bool animate, CancellationToken token) override;

private:
    void OnColorIndexChanged(int colorIndex) override;
    std::vector<GridHeaderFamily> GetNotHighlightedHeaders(int colorIndex) const;

    std::shared_ptr<Random> random_;
};

}  // namespace quillon
