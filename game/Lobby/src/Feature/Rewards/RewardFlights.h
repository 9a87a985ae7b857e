#pragma once

#include "game/CurrencyAnimator/src/Infrastructure/AnimationSteps.h"

namespace quillon {

/// What reward popups build their animations from.
namespace flights {

/// Three nodes under `parent`, at these anchored offsets from its centre, and a curve through them.
steps::BezierPathConfig Path(Node& parent, std::string_view name, Vec2 start, Vec2 middle, Vec2 end);

/// Puts a step's part at the point at once.
BaseAnimationConfig PlaceAt(std::string part, Handle<Node> point);

/// A warm glow with slowly turning rays, to stand behind a reward.
Handle<Node> Shine(Node& parent, float size);

}  // namespace flights

}  // namespace quillon
