#pragma once

#include "services/records/RecordValue.h"

namespace quillon {

struct GameStateModel;

/// The four parameters that name the puzzle being played, followed by `rest`.
RecordFields WithPuzzleParameters(const GameStateModel& gameStateModel, const RecordFields& rest);

}  // namespace quillon
