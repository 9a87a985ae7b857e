#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillon {

/// A scene replaces the current screen; a popup stacks above it.
enum class NavigationEntityType : std::int32_t { Scene = 0, Popup = 1 };

constexpr std::string_view ToString(NavigationEntityType type) {
    return type == NavigationEntityType::Scene ? "Scene" : "Popup";
}

/// The name of a window. Its path is a literal.
struct Route {
    std::string_view Path;
    NavigationEntityType EntityType = NavigationEntityType::Scene;

    static consteval Route Scene(std::string_view path) { return {path, NavigationEntityType::Scene}; }
    static consteval Route Popup(std::string_view path) { return {path, NavigationEntityType::Popup}; }

    /// "[Popup] Ask Popup"
    std::string ToString() const { return "[" + std::string(quillon::ToString(EntityType)) + "] " + std::string(Path); }

    bool operator==(const Route&) const = default;
};

/// A base for entities that name a route.
struct NavigationDataEntityBase {
    std::string Route;
};

}  // namespace quillon

template <>
struct std::hash<quillon::Route> {
    std::size_t operator()(const quillon::Route& route) const {
        const std::size_t path = route.Path.empty() ? 0 : std::hash<std::string_view>()(route.Path);
        return path * 397 ^ static_cast<std::size_t>(route.EntityType);
    }
};
