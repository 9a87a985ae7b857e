/*
 * Opens the desktop window with its OpenGL ES 3 context, and shows finished frames. The video
 * subsystem, the window and the context are members built in that order, because each needs the
 * one before, and they are destroyed in reverse. When one of them cannot be had the constructor
 * throws, and those already built are undone.
 */
#include "engine/shell/sdl/Window.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/shell/sdl/DesktopDriver.h"

namespace quillon {
namespace {

constexpr Vec2Int SmallestSize{180, 320};
/// Room for the title bar and the frame.
constexpr Vec2Int Decorations{16, 56};

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

// Shrinks by the tighter side and does not enlarge. With 540x960 asked for and 1366x728 usable,
// the decorations leave 1350x672, so the factor is 672 / 960 = 0.7 and the window 378x672. If the
// screen's bounds are unknown, the size is kept.
Vec2Int FitToScreen(Vec2Int size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    const Vec2 fit = Vec2(Vec2Int(screen.w, screen.h) - Decorations) / Vec2(size);
    return glm::max(Vec2Int(glm::round(Vec2(size) * std::min({fit.x, fit.y, 1.0F}))), 1);
}

SDL_Window* Open(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2Int size = FitToScreen(options.size);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    // On a small screen the minimum gives way to the fitted size; otherwise it would push the
    // window past what fits.
    const Vec2Int smallest = glm::min(SmallestSize, size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

}  // namespace

Window::Video::Video() {
    if (!ChooseDesktopDriver()) {
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // Set before the subsystem starts. They let the screen sleep until told otherwise, keep the
    // desktop's compositor running, pass on the click that gives the window focus, and keep motion
    // coming while a button is held outside the window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    // Nothing is typed, and an input method would swallow keys.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : window_(Open(options), SDL_DestroyWindow), context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) Fail("Cannot start OpenGL ES 3");
    // Asks for swaps in step with the screen's refresh, so Present may block for a while.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const Bitmap& picture) {
    const Vec2Int size = picture.Size();
    std::vector<Pixel> fromTheTop;
    for (int row = size.y - 1; row >= 0; --row) {
        std::ranges::copy(picture.Row(row), std::back_inserter(fromTheTop));
    }
    // The surface borrows the pixels of fromTheTop, which must outlive it. SDL keeps its own copy
    // of the icon, so both can go afterwards.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(fromTheTop.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::SetScreenSleepAllowed(bool allowed) {
    // WindowLoop calls this every frame; SDL does nothing when the state is already the one asked
    // for.
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace quillon
