#pragma once

#include <functional>

#include "engine/core/geometry/Color.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/ValueTween.h"

namespace quillon {
class CanvasGroup;
class Graphic;
class Image;
class Node;
}  // namespace quillon

/// The tweens there are. Each takes its target, the value to end at, and the time to get there.
namespace quillon::tween {

/// In the world.
ValueTween<Vec2> Move(Node& node, Vec2 to, Seconds duration);
ValueTween<Vec2> MoveAnchored(Node& node, Vec2 to, Seconds duration);
ValueTween<float> MoveAnchoredX(Node& node, float to, Seconds duration);
ValueTween<float> MoveAnchoredY(Node& node, float to, Seconds duration);

ValueTween<Vec2> Scale(Node& node, Vec2 to, Seconds duration);
ValueTween<Vec2> Scale(Node& node, float to, Seconds duration);
/// Kicks the scale by `punch` and lets it swing back to where it was, `vibrations` swings to the second.
/// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrations = 10, float elasticity = 1);

/// Through every degree between the two angles, so 720 is two turns.
ValueTween<float> Rotate(Node& node, float to, Seconds duration);
ValueTween<float> RotateShortest(Node& node, float to, Seconds duration);

/// The size delta, which is the size of a node that does not stretch.
ValueTween<Vec2> Resize(Node& node, Vec2 to, Seconds duration);

ValueTween<float> Fade(CanvasGroup& group, float to, Seconds duration);
ValueTween<float> Fade(Graphic& graphic, float to, Seconds duration);
ValueTween<Color> Tint(Graphic& graphic, Color to, Seconds duration);
ValueTween<float> Fill(Image& image, float to, Seconds duration);

// These have no target. Give them an owner when their callbacks capture one.
/// A number that goes from what `get` gives at the start.
ValueTween<float> Value(std::function<float()> get, std::function<void(float)> set, float to, Seconds duration);
/// A number between two fixed ends; `set` is first called when the tween starts.
Tween Value(float from, float to, Seconds duration, std::function<void(float)> set);
/// Changes nothing: a timer for its callbacks and waiters.
Tween Wait(Seconds duration);

}  // namespace quillon::tween
