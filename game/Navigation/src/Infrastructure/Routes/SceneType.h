#pragma once

#include <cstdint>

namespace quillon {

/// The screen that opened the settings.
enum class SceneType : std::int32_t { Lobby = 0, Gameplay = 1 };

}  // namespace quillon
