/*
 * Builds the ready-made tweens from pairs of getters and setters. Those with a target go through
 * Animate, which binds both functions to it and makes it the owner. The getter is read when the
 * tween begins and the setter gets each step's value; a path replaces plain interpolation where
 * the way between the ends matters.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace quillon::tween {
namespace {

/// The target is its owner, so the two functions are never called after its death.
template <class Target, class Get, class Set, class T>
ValueTween<T> Animate(Target& target, Get get, Set set, T to, Seconds duration,
                      typename ValueTween<T>::Path path = Interpolate<T>) {
    // Without std::ref, bind_front would store a copy of the target and the tween would move that.
    ValueTween<T> tween(std::bind_front(get, std::ref(target)), std::bind_front(set, std::ref(target)), to, duration,
                        std::move(path));
    // SetOwner returns a plain Tween; the original is returned below so that From stays available
    // to the caller.
    tween.SetOwner(target);
    return tween;
}

ValueTween<float> MoveAlong(int axis, Node& node, float to, Seconds duration) {
    const auto get = [axis](const Node& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](Node& moved, float value) {
        // Reads the position afresh at each step and changes one axis, so an X tween and a Y tween
        // can run on the same node.
        Vec2 position = moved.AnchoredPosition();
        position[axis] = value;
        moved.SetAnchoredPosition(position);
    };
    return Animate(node, get, set, to, duration);
}

void SetScale(Node& node, Vec2 scale) {
    node.SetScale(scale);
}

}  // namespace

ValueTween<Vec2> Move(Node& node, Vec2 to, Seconds duration) {
    return Animate(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

ValueTween<Vec2> MoveAnchored(Node& node, Vec2 to, Seconds duration) {
    return Animate(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

ValueTween<float> MoveAnchoredX(Node& node, float to, Seconds duration) {
    return MoveAlong(0, node, to, duration);
}

ValueTween<float> MoveAnchoredY(Node& node, float to, Seconds duration) {
    return MoveAlong(1, node, to, duration);
}

ValueTween<Vec2> Scale(Node& node, Vec2 to, Seconds duration) {
    return Animate(node, &Node::Scale, SetScale, to, duration);
}

ValueTween<Vec2> Scale(Node& node, float to, Seconds duration) {
    return Scale(node, Vec2(to), duration);
}

Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrations, float elasticity) {
    // Rounds to whole swings so that the sine is back at zero at the end: 10 a second for 0.5s
    // make 5. Very short punches still get 2.
    const float swings = std::max(2.0F, std::round(static_cast<float>(vibrations * duration.count())));
    const auto path = [swings, elasticity](Vec2 rest, Vec2 kick, float progress) {
        // Full strength at the top of the first swing, none at the end.
        const float strength = (1 - progress) / (1 - 0.5F / swings);
        // With 10 swings, progress 0.05 gives a sine of 1 and a strength of 0.95 / 0.95, so the
        // full kick.
        const float swing = std::sin(progress * swings * std::numbers::pi_v<float>);
        return rest + kick * strength * (swing < 0 ? swing * elasticity : swing);
    };
    // The punch takes the place of the end value and the path reads it as an offset. Linear keeps
    // the swings evenly spaced, which the default OutQuad would not.
    return Animate(node, &Node::Scale, SetScale, punch, duration, path).SetEase(Ease::Linear);
}

ValueTween<float> Rotate(Node& node, float to, Seconds duration) {
    return Animate(node, &Node::Rotation, &Node::SetRotation, to, duration);
}

ValueTween<float> RotateShortest(Node& node, float to, Seconds duration) {
    const auto path = [](float from, float end, float progress) {
        // Moves the start by whole turns to within 180 degrees of the end. From 350 to 10 the
        // remainder of -340 is 20, so it runs from -10 to 10.
        return Interpolate(end - std::remainder(end - from, 360.0F), end, progress);
    };
    return Animate(node, &Node::Rotation, &Node::SetRotation, to, duration, path);
}

ValueTween<Vec2> Resize(Node& node, Vec2 to, Seconds duration) {
    return Animate(node, &Node::SizeDelta, &Node::SetSizeDelta, to, duration);
}

ValueTween<float> Fade(CanvasGroup& group, float to, Seconds duration) {
    return Animate(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

ValueTween<float> Fade(Graphic& graphic, float to, Seconds duration) {
    return Animate(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

ValueTween<Color> Tint(Graphic& graphic, Color to, Seconds duration) {
    return Animate(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

ValueTween<float> Fill(Image& image, float to, Seconds duration) {
    return Animate(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

ValueTween<float> Value(std::function<float()> get, std::function<void(float)> set, float to, Seconds duration) {
    return {std::move(get), std::move(set), to, duration};
}

Tween Value(float from, float to, Seconds duration, std::function<void(float)> set) {
    // The constant getter stands in for a target, so the tween has no owner until one is set.
    return Value([from] { return from; }, std::move(set), to, duration);
}

Tween Wait(Seconds duration) {
    // The value stays 0; what counts is the clock, which still raises the callbacks and finishes
    // the waiters.
    return Value(0, 0, duration, [](float) {});
}

}  // namespace quillon::tween
