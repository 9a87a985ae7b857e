#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"

namespace quillon {

class IPolyHolder;

enum class GameState { Initialization = 0, Playing = 1, Win = 2 };

/// The state of play. One of these serves level after level.
struct GameStateModel {
    ReactiveProperty<GameState> State{GameState::Initialization};
    /// The selected colour's origin index; 0 for none.
    ReactiveProperty<int> ColorIndex;
    ReactiveProperty<bool> IsAbleToChangeColor{true};

    std::string levelId;
    std::string puzzleId;
    int difficulty = 0;
    /// Within its puzzle.
    int levelNumber = 0;
    int totalLevelsCount = 0;

    /// A piece that is dropped on the tray goes back to where it was taken.
    bool returnPolyToTakenTablePlace = false;
    /// When there is one, no other piece can be dragged.
    Handle<IPolyHolder> allowedPolyToInsert;
    bool isInTutorial = false;
    /// A piece is being dragged, or moves by itself.
    bool isMovingPoly = false;

    /// The player wants that colour's pieces back in the tray.
    Event<int> OnColorReset;
    void InvokeResetColor(int colorIndex) const { OnColorReset.Raise(colorIndex); }
};

}  // namespace quillon
