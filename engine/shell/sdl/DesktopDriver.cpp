/*
 * Builds SDL's list of video drivers from the display variables in the environment, so it has to
 * run before the video subsystem starts.
 */
#include "engine/shell/sdl/DesktopDriver.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

namespace quillon {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset.
    return value && *value;
}

}  // namespace

bool ChooseDesktopDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return true;
    std::vector<std::string_view> drivers;
    if (IsSet("DISPLAY")) drivers.emplace_back("x11");
    if (IsSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    if (drivers.empty()) return false;
    // With both displays present the hint reads "x11,wayland", and SDL tries them in that order.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, fmt::format("{}", fmt::join(drivers, ",")).c_str());
    return true;
}

}  // namespace quillon
