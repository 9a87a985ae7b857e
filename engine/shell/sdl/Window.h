#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Input.h"

struct SDL_Window;
union SDL_Event;

namespace quillon {

/// A window with a GLES 3 context and a stencil buffer. The context is current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title;
        /// In the desktop's units. A window that would not fit on the screen is smaller, in the same shape.
        Vec2Int size{540, 960};
    };

    /// Throws, with a line for the player, when there is no display or it cannot draw.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// On a high-density screen, more than the size in the desktop's units.
    Vec2Int PixelSize() const;

    void SetIcon(const Bitmap& picture);
    void SetScreenSleepAllowed(bool allowed);

    /// Shows what has been drawn.
    void Present();

    /// Sleeps until something happens or the time is over, then raises the events for all that has happened.
    /// False when nothing has.
    bool WaitForEvents(Seconds longest);

    /// In pixels from the top left. Also comes before each button event, and from outside during a drag.
    Event<Vec2> OnPointerMove;
    Event<bool> OnPointerButton;
    Event<float> OnWheel;
    Event<Key, bool> OnKey;
    Event<bool> OnFocus;
    Event<bool> OnMinimized;
    Event<> OnResized;
    /// The picture was lost and must be presented again.
    Event<> OnExposed;
    /// The close button, SIGTERM or SIGINT.
    Event<> OnCloseRequested;

private:
    /// The video subsystem, for as long as this lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(int kind);
    void MovePointer(Vec2Int position);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace quillon
