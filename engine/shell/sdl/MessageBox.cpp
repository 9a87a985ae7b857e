#include "engine/shell/sdl/MessageBox.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "engine/shell/sdl/DesktopDriver.h"

namespace quillon {
namespace {

/// In characters. SDL's box is as wide as its longest line, and a path can make one wider than the screen.
constexpr std::size_t LongestLine = 72;

std::string BrokenBetweenWords(std::string text) {
    std::size_t lineStart = 0;
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        const std::size_t wordEnd = std::min(text.find(' ', space + 1), text.size());
        if (wordEnd - lineStart > LongestLine) {
            text[space] = '\n';
            lineStart = space + 1;
        }
    }
    return text;
}

}  // namespace

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // SDL's own handlers would swallow SIGINT and SIGTERM, and nothing reads its events while the box waits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool shown = false;
    if (ChooseDesktopDriver() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        shown = (driver == "x11" || driver == "wayland") &&
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BrokenBetweenWords(text).c_str(),
                                         nullptr) == 0;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    return shown;
}

}  // namespace quillon
