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

/// The one that the desktop's messages are in.
Culture InstalledUICulture();

}  // namespace quillon
