#pragma once

#include "engine/core/geometry/Color.h"
#include "game/Theme/Look.h"

namespace quillon {

/// The colours of the field's cells. A number or a dot whose colour is transparent is left out.
struct GridCellColorConfig {
    Color strokeSelectedColor = Color::Hex(0xA3D6CE);
    Color strokeUnselectedColor = Color::Hex(0xE6DAC4);
    Color selectedBackgroundColor = Color::Hex(0xC9EEE7);
    Color unselectedBackgroundColor = Color::Hex(0xF6EFE1);
    Color selectedTextColor = theme::colors::Ink;
    Color unselectedTextColor = Color::Hex(0x726780);
    Color fieldOutlineColor = Color::Hex(0xC4B194);
    Color shadowColor = theme::colors::Ink.WithAlpha(0.3F);
    Color dotColor = Color::Clear;
};

}  // namespace quillon
