#pragma once

#include <string_view>

namespace quillon {

/// Logs one error line for a launch-link value that does not fit its key, so that a tester learns why the switch
/// did nothing: the key, the value (quoted, escaped and cut short, so that it stays one readable line), what the key
/// takes, and what the game does in its place.
void LogIgnoredArgument(std::string_view key, std::string_view value, std::string_view expected,
                        std::string_view instead);

}  // namespace quillon
