#pragma once

#include "engine/core/geometry/Geometry.h"
#include "engine/render/Sprite.h"

namespace quillon {

/// The piece of a level just won, and where on its card it lands.
struct LevelCompletePopupData {
    Sprite LevelSprite;
    /// In the world: the centre of the piece on the card.
    Vec2 LevelPosition{};
    /// Of the piece's picture on the card, which the flying piece shrinks to.
    Vec2 Size{};
};

}  // namespace quillon
