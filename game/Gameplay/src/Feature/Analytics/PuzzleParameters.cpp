/*
 * Builds the common puzzle parameters straight from the game state, for senders that keep no
 * puzzle data of their own.
 */
#include "game/Gameplay/src/Feature/Analytics/PuzzleParameters.h"

#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"

namespace quillon {

RecordFields WithPuzzleParameters(const GameStateModel& gameStateModel, const RecordFields& rest) {
    using namespace AnalyticParametersNames;
    // The difficulty and level count are sent as text. The order is kept, and names repeated in
    // `rest` are not merged.
    RecordFields parameters{{PuzzleId, gameStateModel.puzzleId},
                            {PuzzleType, AnalyticParameterValues::GetPuzzleType()},
                            {PuzzleDifficulty, std::to_string(gameStateModel.difficulty)},
                            {TotalPuzzleLevels, std::to_string(gameStateModel.totalLevelsCount)}};
    parameters.insert(parameters.end(), rest.begin(), rest.end());
    return parameters;
}

}  // namespace quillon
