#pragma once

#include <string>
#include <string_view>

// What the program learns from the desktop around it, and asks of it.
namespace quillon {

/// The language of the environment's locale, such as "pt-BR"; "en" when it names none.
std::string DesktopLocale();

/// True for an http, https or mailto address that has no control characters.
bool IsSafeToOpen(std::string_view url);

/// Starts the desktop's opener with the address as its one argument, and does not wait for it. Throws when there
/// is no opener.
void OpenOnDesktop(const std::string& url);

}  // namespace quillon
