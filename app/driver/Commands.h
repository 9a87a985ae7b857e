#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/driver/Driver.h"

namespace quillon {

/// Carries out one command line and answers it in one line of JSON, as `ServeCommands` does.
std::string AnswerCommand(Driver& driver, std::string_view line);

/// Answers each line of `commands` with one line of JSON, until the game quits or either stream ends. A command
/// that is malformed or fails is answered with `"ok": false`, and the next one is read.
void ServeCommands(Driver& driver, std::istream& commands, std::ostream& replies);

}  // namespace quillon
