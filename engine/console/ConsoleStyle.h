#pragma once

#include <imgui.h>

#include "engine/core/geometry/Color.h"

namespace quillon::console {

/// The look of the game: paper, ink and the teal of its actions.
inline constexpr Color Paper = Color::Hex(0xFBF3E4);
inline constexpr Color Card = Color::Hex(0xFFFFFF);
inline constexpr Color Ink = Color::Hex(0x3B2F4A);
inline constexpr Color Teal = Color::Hex(0x0B7F75);
inline constexpr Color TealPressed = Color::Hex(0x086259);
inline constexpr Color Line = Color::Hex(0xE6D9C3);

/// In canvas units.
inline constexpr float TextSize = 36;
inline constexpr float RowHeight = 130;
inline constexpr float Margin = 40;

ImVec4 ToImGui(Color color);
Color FromImGui(ImU32 color);

/// Sets the current context's style for a window of that many pixels to the canvas unit.
void ApplyStyle(float pixelsPerUnit);

}  // namespace quillon::console
