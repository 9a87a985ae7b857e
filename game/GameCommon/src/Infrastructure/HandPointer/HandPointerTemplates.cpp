/*
 * Builds the node trees and animators of the two tutorial hands. The build function in
 * HandTemplate lays out the drawing with AddHand, then gives the view an animator, a canvas and a
 * canvas group on the root. The animator moves between Hide, Show and Press, steered by the bool
 * "hide"; the two hands differ only in their tuning and in the Press state passed in.
 */
#include <vector>

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/HandPointerViews.h"
#include "game/Theme/Look.h"
#include "game/Theme/Pictures.h"

namespace quillon {
namespace {

/// Where the fingertip lies in the drawing.
constexpr Vec2 Fingertip{0.375F, 0.93F};
/// The hand's place while it hovers, from the point that it touches.
constexpr Vec2 Hover{22, -30};
constexpr Seconds Arrival = 0.25s;

// The group fades the whole gesture. Glove and ripple are siblings beneath it, so the glove can
// lift and shrink without moving the ring.
struct Hand {
    Handle<CanvasGroup> group;
    Handle<Node> glove;
    Handle<Shape> ripple;
};

// Both parts start unseen: the group has alpha 0 until Show, and the ring's colour has alpha 0
// until a press.
Hand AddHand(Node& root) {
    const auto gesture = root.AddChild("Gesture");
    const auto ripple = gesture->AddChild("Ripple", {.size = {190, 190}})
                            ->Add<Shape>(Shape::Options{.color = theme::colors::Gold.WithAlpha(0.0F),
                                                        .radius = Corners::Round,
                                                        .borderWidth = 16,
                                                        .hollow = true,
                                                        .raycastTarget = false});
    // With the pivot at the fingertip, a glove position of zero puts the tip on the target, and
    // turning or scaling leaves it there.
    Node& glove = theme::Picture(*gesture, {.pivot = Fingertip}, "tutorial/hand")->GetNode();
    glove.SetRotation(24);
    return {gesture->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0}), glove, ripple};
}

/// The finger comes down and sends out a ring. After `release`, if there is one, it hovers again.
std::vector<Track> Press(const Hand& hand, std::optional<Seconds> release) {
    constexpr Seconds Touch = 0.16s;
    Keyframes<Vec2> place{{0s, Hover}, {Touch, {}, Ease::InQuad}};
    Keyframes<float> size{{0s, 1}, {Touch, 0.88F, Ease::InQuad}};
    // Repeating the touch values at `release` keeps the finger down until then. Without a release
    // the touch is the last key, so the finger stays down.
    if (release) {
        place.insert(place.end(), {{*release, {}}, {*release + 0.3s, Hover}});
        size.insert(size.end(), {{*release, 0.88F}, {*release + 0.3s, 1}});
    }
    // The ring waits for the touch, then spreads and fades until 0.16 + 0.55 = 0.71 s.
    return {track::Position(hand.glove, place), track::Scale(hand.glove, size),
            track::Scale(hand.ripple->GetNode(), {{Touch, 0.25F}, {Touch + 0.55s, 1, Ease::OutCubic}}),
            track::Alpha(hand.ripple, {{Touch, 0}, {Touch + 0.03s, 1}, {Touch + 0.55s, 0, Ease::InQuad}})};
}

// The finger is down from 0.16 to 0.32 s and hovers again at 0.62 s. The ring is gone at 0.71 s,
// so the loop restarts from its opening pose after a short rest.
AnimatorState Tapping(const Hand& hand) {
    return {.name = "Press", .tracks = Press(hand, 0.32s), .length = 0.88s, .loop = true};
}

AnimatorState Holding(const Hand& hand) {
    return {.name = "Press", .tracks = Press(hand, std::nullopt)};
}

Animator::Options Motion(const Hand& hand, const AnimatorState& press) {
    // Hide can cut in on any state, so its tracks start from whatever pose the hand is in.
    const AnimatorState hide{.name = "Hide",
                             .tracks = {track::Alpha(hand.group, {{Arrival, 0}}).FromCurrent(),
                                        track::Position(hand.glove, {{Arrival, 2.0F * Hover}}).FromCurrent(),
                                        track::Scale(hand.glove, {{Arrival, 1.12F}}).FromCurrent()}};
    // Hide leaves the ripple alone and may interrupt a press, so Show clears the ring. It ends at
    // Hover and scale 1, where Press begins.
    const AnimatorState show{
        .name = "Show",
        .tracks = {track::Alpha(hand.group, {{Arrival, 1}}).FromCurrent(),
                   track::Position(hand.glove, {{0s, 2.0F * Hover}, {Arrival, Hover}}),
                   track::Scale(hand.glove, {{0s, 1.12F}, {Arrival, 1}}), track::Alpha(hand.ripple, {{0s, 0}})}};
    return {.states = {hide, show, press},
            .transitions = {{.to = "Hide", .ifTrue = "hide"},
                            {.from = "Hide", .to = "Show", .ifFalse = "hide"},
                            {.from = "Show", .to = "Press", .atEnd = true}}};
}

template <class T>
HandPrefab<T> HandTemplate(std::string name, const T& config, AnimatorState (*press)(const Hand&)) {
    // The config is captured by value because the build runs later, when the caller's argument,
    // perhaps a default temporary, may be gone. `press` is a function since its tracks need
    // handles that exist only after AddHand.
    const auto build = [config, press](Node& root) -> Handle<IHandPointerView<T>> {
        root.Place({});
        // It is put beside whatever it points at, and must not push that aside.
        root.Add<LayoutElement>(LayoutElement::Options{.ignored = true});
        const Hand hand = AddHand(root);
        return root.Add<BaseHandPointerView<T>>(
            typename BaseHandPointerView<T>::Parts{.animator = root.Add<Animator>(Motion(hand, press(hand))),
                                                   .config = config,
                                                   .canvas = root.Add<Canvas>(),
                                                   .canvasGroup = root.Add<CanvasGroup>()});
    };
    return {{std::move(name), build}, config};
}

}  // namespace

MovableHandPrefab MovableHandTemplate(const MovableHandAnimationConfig& config) {
    return HandTemplate("MovableHand", config, Holding);
}

StaticHandPrefab StaticHandTemplate(const StaticHandPointerConfig& config) {
    return HandTemplate("StaticHand", config, Tapping);
}

}  // namespace quillon
