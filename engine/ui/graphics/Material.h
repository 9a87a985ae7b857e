#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// Named numbers that change how an image is drawn.
struct Material {
    /// The radius of a blur, in units.
    static constexpr std::string_view BlurSize = "_Size";

    std::map<std::string, float, std::less<>> floats;

    std::optional<float> GetFloat(std::string_view name) const {
        const auto found = floats.find(name);
        return found == floats.end() ? std::nullopt : std::optional(found->second);
    }

    bool operator==(const Material&) const = default;
};

}  // namespace quillon
