#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace quillon {

/// The running program, as game code sees it.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual std::string Identifier() const = 0;
    /// Numbers joined by dots.
    virtual std::string Version() const = 0;
    /// The link that the program was started with.
    virtual std::optional<std::string> LaunchLink() const = 0;
    /// The folder for the files that stay on this device. It exists.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    /// The player's language and perhaps region, such as "en" or "pt-BR".
    virtual std::string SystemLocale() const = 0;

    /// True when the window gains the focus. A program starts with it.
    Event<bool> OnFocus;
    /// True when the window is put away. Frames go on.
    Event<bool> OnPause;
    /// Once, after the last frame, while every service and node still lives.
    Event<> OnQuit;

    /// Quits in order when this frame is over.
    virtual void Quit() = 0;

    /// Hands an http, https or mailto address to the desktop. Any other is refused with a warning.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Frames a second while something moves.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Whether the screen may go dark when the player does nothing. At first it may.
    virtual void SetScreenSleepAllowed(bool allowed) = 0;
};

}  // namespace quillon
