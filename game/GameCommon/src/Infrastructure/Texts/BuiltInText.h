#pragma once

#include <string>
#include <string_view>

namespace quillon {

class Text;

/// A text for a screen that may show before the configuration, and so `IL12`'s texts, has loaded.
///
///     constexpr BuiltInText Retry{"Try again", "Erneut versuchen", "Reintentar"};
///     Retry.ShowOn(*button.label);
struct BuiltInText {
    std::string_view english;
    std::string_view german;
    std::string_view spanish;

    /// For a locale such as "de" or "es-MX". Any other language gets English.
    std::string In(std::string_view locale) const;

    /// For a template that is instantiated through the container: the label will show this text in the system's
    /// language. Without a container it shows English.
    void ShowOn(Text& label) const;
};

}  // namespace quillon
