#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace quillon {

/// What the improve popup shows. The tutorial's progress and difficulty are -1.
struct ImproveInfo {
    std::string puzzleId;
    float progress = 0;
    int difficulty = 0;
    Sprite pixelatedSprite;
    Sprite finalSprite;
    bool isInTutorial = false;
};

}  // namespace quillon
