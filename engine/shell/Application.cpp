/*
 * Checks what game code asks of the program and turns focus and pause changes into events. An
 * address reaches the listeners of `OnOpenUrl` only after `IsSafeToOpen`; a frame rate is just
 * stored for the loop to read.
 */
#include "engine/shell/Application.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/shell/Desktop.h"

namespace quillon {

void Application::OpenUrl(const std::string& url) {
    if (!IsSafeToOpen(url)) {
        log::Warning("Not opening {:?}: it is no http, https or mailto address", url);
        return;
    }
    log::Guard([&] { OnOpenUrl.Raise(url); });
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) throw std::invalid_argument("A frame rate is above zero");
    targetFrameRate_ = framesPerSecond;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) log::Guard([&] { OnFocus.Raise(focused); });
}

void Application::SetPaused(bool paused) {
    // The new value is stored before the event, so a listener that asks `IsPaused` gets the
    // current answer.
    if (std::exchange(paused_, paused) != paused) log::Guard([&] { OnPause.Raise(paused); });
}

}  // namespace quillon
