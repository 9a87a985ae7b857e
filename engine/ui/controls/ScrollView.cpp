/*
 * Moves the content by drag, by wheel and by its own momentum. A drag sets the position straight
 * from the pointer; with inertia on, Update measures the resulting speed, and Coast spends it once
 * the grip is gone. Range works out the allowed positions afresh at each use, so a resize counts
 * at once. Each move goes through MoveContent, which leaves a switched-off axis as it is.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/FrameLoop.h"

namespace quillon {
namespace {

// Rates, to the second.
constexpr float Friction = 3;
constexpr float SpringRate = 16;
constexpr float VelocitySmoothing = 25;

// Below these, the content is at rest.
constexpr float RestingSpeed = 20;
constexpr float RestingDistance = 0.5F;

/// How far past an edge the content goes for a pull that far past it: ever less, and never `reach`.
Vec2 Stretch(Vec2 pull, Vec2 reach) {
    // With a reach of 100, a pull of 100 moves it 50 and a pull of 300 moves it 75.
    return pull * reach / (reach + glm::abs(pull));
}

Vec2 PullFor(Vec2 stretch, Vec2 reach) {
    // Undoes Stretch, 50 back to 100 for the same reach; the floor of 1 keeps a stretch at or past
    // the reach from dividing by zero or changing sign.
    return stretch * reach / glm::max(reach - glm::abs(stretch), 1.0F);
}

Vec2 ReachIn(const Node& window) {
    return glm::max(window.Size() / 3.0F, 1.0F);
}

Vec2 ClampTo(const Rect& range, Vec2 position) {
    return glm::clamp(position, range.min, range.max);
}

/// A critically damped spring, solved exactly so that a long frame cannot unsettle it.
void SpringBack(float& position, float& velocity, float edge, float seconds) {
    const float push = velocity + SpringRate * (position - edge);
    const float decay = std::exp(-SpringRate * seconds);
    // From rest 100 past the edge, a sixteenth of a second leaves (100 + 1600 / 16) / e, about 74.
    position = edge + (position - edge + push * seconds) * decay;
    velocity = (velocity - SpringRate * push * seconds) * decay;
    if (std::abs(position - edge) < RestingDistance && std::abs(velocity) < RestingSpeed) {
        position = edge;
        velocity = 0;
    }
}

void Glide(float& position, float& velocity, float seconds) {
    velocity *= std::exp(-Friction * seconds);
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    position += velocity * seconds;
}

}  // namespace

ScrollView::ScrollView() : ScrollView(Options{}) {}

ScrollView::ScrollView(Options options) : options_(std::move(options)) {}

Rect ScrollView::Range() const {
    const Node& content = Content();
    const Vec2 window = GetNode().Size();
    // Content smaller than the window counts as filling it, which shrinks the range to the one
    // position that its pivot picks.
    const Vec2 size = glm::max(content.Size() * content.Scale(), window);
    // From the anchors and not the current position, so that the edges do not waver by a rounding as it moves.
    const Vec2 anchor = glm::mix(content.AnchorMin(), content.AnchorMax(), content.Pivot());
    // With pivot and anchor at the top, 300 of content in a window of 100 runs from 0, showing its
    // top, to 200, showing its bottom.
    const Vec2 highest = size * content.Pivot() - window * anchor;
    return {highest - (size - window), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.max - Content().AnchoredPosition();
    const auto fraction = [&](int axis) {
        return range.Size()[axis] > RestingDistance ? travelled[axis] / range.Size()[axis] : 0;
    };
    return {fraction(0), fraction(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    MoveContent(Range().At(1.0F - position));
}

Vec2 ScrollView::OnFreeAxes(Vec2 wanted, Vec2 otherwise) const {
    return {options_.horizontal ? wanted.x : otherwise.x, options_.vertical ? wanted.y : otherwise.y};
}

void ScrollView::MoveContent(Vec2 position) const {
    Content().SetAnchoredPosition(OnFreeAxes(position, Content().AnchoredPosition()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 position = Content().AnchoredPosition();
    const Vec2 inside = ClampTo(Range(), position);
    // Takes the stretch back out, so that content caught while past an edge does not jump.
    const Vec2 pulledTo = inside + PullFor(position - inside, ReachIn(GetNode()));
    // Measured from before this event's movement, so that OnDrag can still apply it.
    grip_ = pulledTo - GetNode().WorldToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip_ || !options_.content) return;
    const Vec2 pulledTo = GetNode().WorldToLocal(event.position) + *grip_;
    const Vec2 inside = ClampTo(Range(), pulledTo);
    MoveContent(options_.edges == Edges::Clamped ? inside : inside + Stretch(pulledTo - inside, ReachIn(GetNode())));
}

void ScrollView::OnWheel(float notches) {
    if (!TakesDrags() || IsDragging()) return;
    StopMovement();
    // Vertical wins when both axes are free.
    const Vec2 direction = options_.vertical ? Vec2(0, -1) : Vec2(1, 0);
    MoveContent(ClampTo(Range(), Content().AnchoredPosition() + direction * notches * options_.wheelStep));
}

void ScrollView::OnDisable() {
    grip_.reset();
    StopMovement();
}

void ScrollView::Update() {
    const float seconds = DeltaTime();
    if (!options_.content || seconds <= 0) return;
    if (!IsDragging()) Coast(seconds);

    const Vec2 position = Content().AnchoredPosition();
    // The first update has nothing to compare with and counts as no movement. Later ones notice
    // moves by code too.
    const Vec2 moved = position - std::exchange(lastPosition_, position).value_or(position);
    if (IsDragging() && options_.inertia) {
        // The exponent keeps the smoothing independent of the frame rate: at 60 frames a second
        // the newest speed counts for about a third. A pointer held still lets the speed die away
        // before the release.
        velocity_ = glm::mix(moved / seconds, velocity_, std::exp(-VelocitySmoothing * seconds));
    }
    if (moved != Vec2()) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = Content().AnchoredPosition();
    const Vec2 inside = ClampTo(range, position);
    for (const int axis : {0, 1}) {
        if (options_.edges == Edges::Elastic && position[axis] != inside[axis]) {
            SpringBack(position[axis], velocity_[axis], inside[axis], seconds);
            continue;
        }
        Glide(position[axis], velocity_[axis], seconds);
        if (const float edge = ClampTo(range, position)[axis];
            options_.edges == Edges::Clamped && edge != position[axis]) {
            position[axis] = edge;
            velocity_[axis] = 0;
        }
    }
    // Otherwise a switched-off axis could gather speed that shows when it is switched on again.
    velocity_ = OnFreeAxes(velocity_, {});
    MoveContent(position);
}

}  // namespace quillon
