#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/Handle.h"
#include "game/Gameplay/src/Infrastructure/Model/MoveData.h"

namespace quillon {

struct GameStateModel;
class GameTableModel;
class HintModel;
class IAudioManager;
class IGridDividerService;
class IInputDispatcher;
class Node;

/// What every piece of a level works with.
struct PolyServices {
    std::shared_ptr<GameStateModel> gameStateModel;
    std::shared_ptr<GameTableModel> gameTableModel;
    std::shared_ptr<HintModel> hintModel;
    std::shared_ptr<IInputDispatcher> inputDispatcher;
    std::shared_ptr<IAudioManager> audioManager;
    std::shared_ptr<IGridDividerService> gridDividerService;
};

/// What a piece is doing: resting, following the pointer, or flying by itself.
enum class PolyMotion { None, Held, ToTable, ToGrid };

/// Which piece this is, and how its drag stands.
struct PolyModel {
    std::string shapeName;
    /// The name of its node.
    std::string polyName;
    int colorIndex = 0;
    int cellsCount = 0;
    PolyServices services;

    /// Its anchored position when it was taken.
    Vec2 dragStartPoint{};
    /// Its world position at the last search for a place.
    Vec2 targetPosition{};
    bool isDragEnabled = true;
    PolyMotion motion = PolyMotion::None;
    /// How far the pointer has moved since it was taken.
    Vec2 cachedDelta{};
    /// Its slot in the tray.
    Handle<Node> originTableParentPosition;
    PolyominoGamePosition currentPosition = PolyominoGamePosition::Table;
    /// The world position from which it follows the pointer.
    Vec2 startMovePosition{};

    bool IsCurrentGameColor() const;
    /// False while play is restricted to another piece.
    bool AllowedToDrag() const;

    /// Aims the piece so that its lower edge rides above the pointer, by `takenOffset` of the screen's height.
    void SetupForDrag(const Node& polyRect, Vec2 takenScale, float takenOffset, Vec2 tableOutlineSize);

    /// The width and the height of a shape, in cells.
    static Vec2Int FindMaxIndexes(std::span<const Vec2Int> positions);
    /// From a shape's header to its middle.
    static Vec2 CalculateOffset(std::span<const Vec2Int> config, Vec2 cellBackgroundSize);
};

}  // namespace quillon
