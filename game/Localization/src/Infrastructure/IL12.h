#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/cultures/Cultures.h"

namespace quillon {

/// The game's texts in the player's language. A text id that has no row logs a warning and gives the empty text.
class IL12 {
public:
    virtual ~IL12() = default;

    Event<> OnChangeLanguage;

    virtual std::optional<Culture> GetCurrentLanguageCulture() const = 0;
    virtual std::string CurrentLanguageID() const = 0;

    /// In the current language; empty when the row has no text in it.
    virtual std::string operator[](std::string_view textId) const = 0;
    /// The same, with the arguments in the places of {0}, {1} and so on.
    virtual std::string Format(std::string_view textId, const std::vector<std::string>& arguments) const = 0;
    /// Nothing when the language names no culture, or the row has no text in it.
    virtual std::optional<std::string> InLanguage(std::string_view textId, std::string_view languageId) const = 0;

    /// Succeeds for a language that the game offers and that names a culture.
    virtual bool TrySetLocalization(std::string_view languageId) = 0;
    virtual std::vector<std::string> GetAllLanguages() const = 0;
    /// Only a lower-case name can match: "pt-br", never "pt-BR".
    virtual bool CultureExists(std::string_view name) const = 0;
};

}  // namespace quillon
