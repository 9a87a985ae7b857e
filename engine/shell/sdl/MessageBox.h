#pragma once

#include <string>

namespace quillon {

/// Shows a line of text in a box with one button, on the desktop's display, and waits until the user closes it; a
/// long line is broken between words. For what must not go unseen when the program was started with no terminal.
/// False, at once, when there is no display, or only one that shows nothing, such as SDL's offscreen and dummy
/// drivers.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace quillon
