#pragma once

#include <functional>

#include "engine/shell/Engine.h"

namespace quillon {

enum class Program { Game, Driver };

/// The body of a `main`: reads that program's arguments and calls `run` with them, unless they only ask for help
/// or the version. A failure is one line on stderr; the game also shows any but a bad argument in a message box when
/// a display is there. Answers the exit status: 2 for a bad argument, 1 for any other failure.
int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Engine::Options&)>& run);

}  // namespace quillon
