#pragma once

#include "engine/scene/Node.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/SplitImageData.h"

namespace quillon::RectTransformHelper {

/// Anchors a piece's image to that side of its parent. `None` leaves it where it is.
inline void SetPosition(Node& rect, SplitImagePosition position) {
    using enum SplitImagePosition;
    if (position == None) return;
    const auto has = [position](SplitImagePosition side) { return (position | side) == position; };
    const float middleOrRight = has(Middle) ? 0.5F : 1;
    const Vec2 point(has(Left) ? 0 : middleOrRight, has(Top) ? 1 : 0);
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetAnchoredPosition({});
}

}  // namespace quillon::RectTransformHelper
