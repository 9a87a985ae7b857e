/*
 * Builds the node tree of the icon overlay and hands its parts to the views that drive it. The
 * daily icon is a button with a round face and, at its foot, either a countdown or a collect
 * badge. IconMotion puts the choice between those two into the animator's states, so a state
 * change swaps them along with the face's movement. Children are built before the components that
 * keep handles to them.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/IconsContainer/src/Feature/IconContainerView.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

// Half the width, 68, is used as the corner radius, which turns the square face and its disc into
// circles.
constexpr Vec2 IconSize{136, 136};
/// The face level with the settings button on the other side of the lobby's title, in either of its tabs, and the
/// countdown over the face's lower rim, so that it stays clear of the carousel below.
constexpr Vec2 IconCenter{-126, -457};

/// The icon's face: a wobble when the day can be collected, a quiet clock face while it waits. None loops, so that a
/// lobby at rest draws nothing but its countdown.
Handle<Animator> IconMotion(Node& icon, const Handle<Node>& face, const Handle<Node>& timer,
                            const Handle<Node>& ready) {
    // Sets rotation and scale back to rest, so a wobble or a swell that was cut short leaves no
    // tilt or odd size behind.
    const AnimatorState waiting{.name = "Timer",
                                .tracks = {track::Active(timer, {{0s, true}}), track::Active(ready, {{0s, false}}),
                                           track::Rotation(face, {{0s, 0}}), track::Scale(face, {{0s, 1}})}};
    // The face grows from half to full size in 0.45 s, passing full size a little before it
    // settles, as OutBack does.
    const AnimatorState intro{.name = "TimerIntro",
                              .tracks = {track::Active(timer, {{0s, true}}), track::Active(ready, {{0s, false}}),
                                         track::Scale(face, {{0s, 0.5F}, {0.45s, 1, Ease::OutBack}})}};
    // Two wobbles, from 0 to 0.4 s and from 0.9 to 1.3 s, with half a second of rest between them.
    // The face swells only during the first.
    const AnimatorState collect{
        .name = "Collect",
        .tracks = {track::Active(timer, {{0s, false}}), track::Active(ready, {{0s, true}}),
                   track::Rotation(face, {{0s, 0},
                                          {0.1s, -8},
                                          {0.2s, 8},
                                          {0.3s, -5},
                                          {0.4s, 0},
                                          {0.9s, 0},
                                          {1.0s, -8},
                                          {1.1s, 8},
                                          {1.2s, -5},
                                          {1.3s, 0}}),
                   track::Scale(face, {{0s, 1}, {0.2s, 1.08F, Ease::OutQuad}, {0.4s, 1, Ease::InQuad}})}};
    // The countdown gives way to the badge at 0.25 s, just when the face is at its largest, 1.2,
    // so the swap falls on the peak of the movement.
    const AnimatorState timerToCollect{
        .name = "TimerToCollect",
        .tracks = {track::Active(timer, {{0s, true}, {0.25s, false}}),
                   track::Active(ready, {{0s, false}, {0.25s, true}}),
                   track::Scale(face, {{0s, 1}, {0.25s, 1.2F, Ease::OutQuad}, {0.5s, 1, Ease::OutBack}})}};
    // The trigger names must match the texts of TriggerOf, or a state asked for by IconButton
    // would not play. The last two transitions need no trigger: the passing states run into their
    // resting ones when they end.
    return icon.Add<Animator>(
        Animator::Options{.states = {waiting, intro, collect, timerToCollect},
                          .transitions = {{.to = "Timer", .trigger = "timer-idle"},
                                          {.to = "Collect", .trigger = "button-idle"},
                                          {.to = "TimerToCollect", .trigger = "timer-to-button"},
                                          {.to = "TimerIntro", .trigger = "timer-intro"},
                                          {.from = "TimerToCollect", .to = "Collect", .atEnd = true},
                                          {.from = "TimerIntro", .to = "Timer", .atEnd = true}}});
}

Handle<IconButton> BuildDailyIcon(Node& canvas) {
    // With the pivot in the middle the offset places the centre, so the box, 210 wide, spans from
    // 231 to 21 units left of the canvas's right edge.
    const auto icon = canvas.AddChild(
        "DailyIcon", {.size = {210, 166}, .anchor = Anchor::TopRight, .offset = IconCenter, .pivot = Vec2(0.5F)});
    const auto button = icon->Add<Button>();
    const auto face = icon->AddChild("Face", {.size = IconSize, .anchor = Anchor::Top});
    // The shadow, like the countdown's plate below, is switched off as a raycast target, so it
    // takes no taps itself.
    face->Add<Shape>(Shape::Options{
        .color = theme::colors::Shadow, .radius = IconSize.x / 2, .softness = 14, .raycastTarget = false});
    const auto disc = face->AddChild("Disc", Placement::Fill());
    disc->Add<Shape>(Shape::Options{
        .color = theme::colors::Gold, .radius = IconSize.x / 2, .borderWidth = 8, .borderColor = theme::colors::Card});
    theme::Icon(*disc, {.size = Vec2(76)}, "calendar", theme::colors::Ink);

    // The face fills the upper 136 of the icon's 166 units and this plate the lower 60, starting
    // at 106, so the two overlap by 30.
    const auto timer = icon->AddChild("Timer", {.size = {200, 60}, .anchor = Anchor::Bottom});
    timer->Add<Shape>(Shape::Options{.color = theme::colors::Card,
                                     .radius = 30,
                                     .borderWidth = theme::LineWidth,
                                     .borderColor = theme::colors::Gold,
                                     .raycastTarget = false});
    // The zeros stand in until the first UpdateTimerText and have the same length as a text in the
    // hh:mm:ss pattern.
    const auto time = theme::Number(*timer, Placement::Fill(Insets::Symmetric(12, 2)), "00:00:00");
    time->SetFontSize(36);
    time->GetNode().SetName("Time");

    const auto ready = theme::Badge(*icon, {.anchor = Anchor::Bottom, .offset = {0, 24}},
                                    {.name = "Ready", .color = theme::colors::Coral});
    LocalizedText::Attach(ready.label, "daily_popup/collect");
    // Comes last because it needs the button, the animated nodes and the time text to exist
    // already.
    return icon->Add<IconButton>(IconButton::Parts{.buttonAnimator = IconMotion(*icon, face, timer, ready.node),
                                                   .button = button,
                                                   .timerView = timer->Add<TimerZoneView>(TimerZoneView::Parts{time})});
}

}  // namespace

// The view sits on the root and the icons on a child canvas, so switching the canvas off hides the
// icons and leaves the view's own node active.
Handle<IconContainerView> BuildIconContainer(Node& root) {
    const auto canvas = root.AddChild("Icons", Placement::Fill());
    return root.Add<IconContainerView>(
        IconContainerView::Parts{.dailyButton = BuildDailyIcon(*canvas), .canvas = canvas});
}

}  // namespace quillon
