#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// A language, perhaps as one region writes it.
struct Culture {
    /// Such as "de" or "pt-BR".
    std::string name;
    /// The language alone: "pt".
    std::string language;

    bool operator==(const Culture&) const = default;
};

/// The culture whose name, in lower case, is exactly this.
std::optional<Culture> FindCulture(std::string_view lowerCaseName);

/// "hELLO" gives "Hello", in any script, by the rules of the system's language.
std::string Capitalized(std::string_view text);

}  // namespace quillon
