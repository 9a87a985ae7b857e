/*
 * Puts a tag in front of log lines, at three levels, so that the lines of one feature can be found
 * together.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Log.h"

namespace quillon {

// The values index the names in ToString, so a new tag needs its name at the same position there.
enum class LogTag { Gameplay = 0, FieldBuilder = 1, GridPotentialPlaceFinder = 2, ProgressSaver = 3, Hint = 4 };

constexpr std::string_view ToString(LogTag tag) {
    constexpr std::array Names{"Gameplay", "FieldBuilder", "GridPotentialPlaceFinder", "ProgressSaver", "Hint"};
    // at() throws for a value beyond the names, instead of reading past the array.
    return Names.at(static_cast<std::size_t>(tag));
}

/// Log lines that begin with their tag: "[Hint] ...".
namespace TagLogger {

inline void Log(LogTag tag, std::string_view message) {
    log::Info("[{}] {}", ToString(tag), message);
}

inline void LogWarning(LogTag tag, std::string_view message) {
    log::Warning("[{}] {}", ToString(tag), message);
}

inline void LogError(LogTag tag, std::string_view message) {
    log::Error("[{}] {}", ToString(tag), message);
}

}  // namespace TagLogger
}  // namespace quillon
