#pragma once

#include <filesystem>
#include <string>

namespace quillon {

/// The JSON of "LocalizationCollection", from texts.json. Refuses a text that lacks a language or whose placeholders
/// differ between languages, and the absence of an id that the game asks for.
std::string TextRows(const std::filesystem::path& content);

}  // namespace quillon
