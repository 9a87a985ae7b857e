/*
 * Builds tracks by pairing a target with a way to read and a way to write one of its properties.
 * The Track constructor throws when the keys are empty or out of order. Reading serves only tracks
 * that start from the current value, while writing happens as the clip plays.
 */
#include "engine/motion/Track.h"

#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace quillon::track {

Track Position(const Handle<Node>& node, Keyframes<Vec2> keys) {
    return {node, std::move(keys), &Node::AnchoredPosition, &Node::SetAnchoredPosition};
}

Track X(const Handle<Node>& node, Keyframes<float> keys) {
    // The other half is read afresh at each write, so an X and a Y track can move one node
    // together.
    return {node, std::move(keys), [](const Node& moved) { return moved.AnchoredPosition().x; },
            [](Node& moved, float x) { moved.SetAnchoredPosition({x, moved.AnchoredPosition().y}); }};
}

Track Y(const Handle<Node>& node, Keyframes<float> keys) {
    return {node, std::move(keys), [](const Node& moved) { return moved.AnchoredPosition().y; },
            [](Node& moved, float y) { moved.SetAnchoredPosition({moved.AnchoredPosition().x, y}); }};
}

Track Scale(const Handle<Node>& node, Keyframes<float> keys) {
    // Read from the x axis alone: a node scaled (1, 2) starts from 1 when the track begins at the
    // current value.
    return {node, std::move(keys), [](const Node& scaled) { return scaled.Scale().x; },
            [](Node& scaled, float scale) { scaled.SetScale(scale); }};
}

Track Stretch(const Handle<Node>& node, Keyframes<Vec2> keys) {
    return {node, std::move(keys), &Node::Scale, [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); }};
}

Track Rotation(const Handle<Node>& node, Keyframes<float> keys) {
    // Keys are blended as plain numbers, so going from 0 to 350 turns nearly full circle.
    return {node, std::move(keys), &Node::Rotation, &Node::SetRotation};
}

Track Size(const Handle<Node>& node, Keyframes<Vec2> keys) {
    return {node, std::move(keys), &Node::SizeDelta, &Node::SetSizeDelta};
}

Track Active(const Handle<Node>& node, Keyframes<bool> keys) {
    // A bool is not blended: with true at 0 s and false at 0.5 s, the node stays active until 0.5
    // s.
    return {node, std::move(keys), &Node::IsActive, &Node::SetActive};
}

Track Alpha(const Handle<CanvasGroup>& group, Keyframes<float> keys) {
    return {group, std::move(keys), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha};
}

Track Alpha(const Handle<Graphic>& graphic, Keyframes<float> keys) {
    return {graphic, std::move(keys), &Graphic::Alpha, &Graphic::SetAlpha};
}

Track Tint(const Handle<Graphic>& graphic, Keyframes<Color> keys) {
    return {graphic, std::move(keys), &Graphic::GetColor, &Graphic::SetColor};
}

Track Fill(const Handle<Image>& image, Keyframes<float> keys) {
    // Keys that name no ease use InOutSine: filling from 0 to 1 in 1 s stands near 0.15 after 0.25
    // s. An even fill needs Ease::Linear on the key it runs towards.
    return {image, std::move(keys), &Image::FillAmount, &Image::SetFillAmount};
}

}  // namespace quillon::track
