#include "game/Helpers/src/Infrastructure/IgnoredArgument.h"

#include "engine/core/Log.h"

namespace quillon {
namespace {

/// Enough to recognise a value by; a longer one is cut here.
constexpr std::size_t LongestShown = 64;

}  // namespace

void LogIgnoredArgument(std::string_view key, std::string_view value, std::string_view expected,
                        std::string_view instead) {
    const std::string_view cut = value.substr(0, LongestShown);
    log::Error("The launch link's \"{}\" is ignored: {:?}{} is not {}; {}", key, cut,
               cut.size() < value.size() ? "..." : "", expected, instead);
}

}  // namespace quillon
