#pragma once

namespace quillon {

/// Points SDL's video at the desktop's display, X11 or Wayland, unless SDL_VIDEODRIVER already chooses. Left to
/// itself, SDL falls back on a driver that shows nothing. False when there is no display to point at.
bool ChooseDesktopDriver();

}  // namespace quillon
