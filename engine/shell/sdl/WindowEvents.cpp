/*
 * Translates SDL's events into the window's own. WaitForEvents empties SDL's queue into Dispatch,
 * which leaves window events to a second switch and sends pointer positions through MovePointer to
 * be scaled to pixels.
 */
#include <algorithm>
#include <optional>

#include <SDL.h>

#include "engine/shell/sdl/Window.h"

namespace quillon {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_p: return Key::P;
        default: return std::nullopt;
    }
}

}  // namespace

bool Window::WaitForEvents(Seconds longest) {
    // Rounded up, since 0.4 ms cut to 0 would return at once and make a waiting caller spin. A
    // negative time becomes 0, because SDL takes -1 as a wait without end.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(std::max(longest, Seconds::zero()));
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds.count()))) return false;
    do {
        Dispatch(event);
    } while (SDL_PollEvent(&event));
    // True even when Dispatch ignored the events, and WindowLoop counts that as activity.
    return true;
}

void Window::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: MovePointer({event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position goes first, so that the button acts where the pointer is now and not
            // where the last motion left it.
            MovePointer({event.button.x, event.button.y});
            OnPointerButton.Raise(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: OnWheel.Raise(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down while a key is held, so OnKey can report true several times
            // before its false.
            if (const auto key = ToKey(event.key.keysym.sym)) OnKey.Raise(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT: DispatchWindowEvent(event.window.event); break;
        case SDL_QUIT: OnCloseRequested.Raise(); break;
        default: break;
    }
}

void Window::DispatchWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus.Raise(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: OnFocus.Raise(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: OnMinimized.Raise(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window may come back maximized, so both count as a return. False can
        // therefore come without a true before it.
        case SDL_WINDOWEVENT_MAXIMIZED: OnMinimized.Raise(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // On a display of another density the pixel size can change while the size in desktop
        // units stays the same.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: OnResized.Raise(); break;
        case SDL_WINDOWEVENT_EXPOSED: OnExposed.Raise(); break;
        default: break;
    }
}

void Window::MovePointer(Vec2Int position) {
    Vec2Int size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // SDL gives positions in desktop units: in a window 540 units and 1080 pixels wide, x = 100
    // becomes 200. The lower bound of 1 prevents a division by zero.
    OnPointerMove.Raise(Vec2(position) * Vec2(PixelSize()) / Vec2(glm::max(size, 1)));
}

}  // namespace quillon
