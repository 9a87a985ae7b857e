/*
 * Tells whether a piece has the selected colour and may be dragged, records where a drag starts,
 * and measures the extent and the centre of a piece's cells.
 */
#include "game/Gameplay/src/Infrastructure/Model/PolyModel.h"

#include <numeric>
#include <set>

#include "engine/scene/Scene.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"

namespace quillon {

bool PolyModel::IsCurrentGameColor() const {
    return colorIndex == services.gameStateModel->ColorIndex.Value();
}

bool PolyModel::AllowedToDrag() const {
    const auto& allowed = services.gameStateModel->allowedPolyToInsert;
    // Compares addresses, so only the allowed piece's own model passes, not an equal one.
    return !allowed || &allowed->Model() == this;
}

void PolyModel::SetupForDrag(const Node& polyRect, Vec2 takenScale, float takenOffset, Vec2 tableOutlineSize) {
    cachedDelta = {};
    dragStartPoint = polyRect.AnchoredPosition();

    Scene& scene = polyRect.GetScene();
    // With a scale of 2, an outline height of 10 and a piece height of 100 this is 2 * (10 + 50) =
    // 120.
    const float halfHeight = takenScale.y * (tableOutlineSize.y + polyRect.Size().y / 2);
    startMovePosition = scene.GetInput().PointerPosition() + Vec2(0, halfHeight + scene.ScreenSize().y * takenOffset);
}

Vec2Int PolyModel::FindMaxIndexes(std::span<const Vec2Int> positions) {
    if (positions.empty()) return {};
    Vec2Int low = positions.front();
    Vec2Int high = low;
    for (const Vec2Int& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // Both ends count, hence the 1: columns 0 to 2 and rows 0 to 1 give (3, 2). Negative offsets
    // work too.
    return high - low + 1;
}

Vec2 PolyModel::CalculateOffset(std::span<const Vec2Int> config, Vec2 cellBackgroundSize) {
    // Each value counts once, however many cells share it. For (0,0), (0,1), (0,2), (1,0) the x
    // values 0 and 1 give 0.5, not 0.25.
    const auto meanOfDistinct = [&](int axis) {
        std::set<int> values;
        for (const Vec2Int& offset : config) values.insert(offset[axis]);
        return static_cast<float>(std::reduce(values.begin(), values.end())) / static_cast<float>(values.size());
    };
    // An empty shape has no values to divide by, so it gets a zero offset.
    return config.empty() ? Vec2() : cellBackgroundSize * Vec2(meanOfDistinct(0), meanOfDistinct(1));
}

}  // namespace quillon
