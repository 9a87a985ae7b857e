
/*
 * Builds one colour button and the animator that shows its states. BuildColorButton creates the
 * nodes and gathers those that move into a Rig; Motion turns the Rig into five states, each made
 * by Pose from two choices: whether the colour is chosen, and which mark it shows. ColorButtonView
 * later fires the triggers by name, so the states here and the constants there must match.
 */
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonView.h"
#include "game/Gameplay/src/Feature/Effects/Sparkles.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

// The common length of a change of pose. The fade of a finished ring takes twice as long.
constexpr Seconds Settle = 0.22s;

/// What the animator moves.
struct Rig {
    // The animator scales this node and not the root, which ColorButtonView hands out for the
    // entry and exit animations, so the two don't fight over one scale.
    Handle<Node> body;
    /// The white plate and the ring's track, which only the chosen colour has.
    Handle<CanvasGroup> plate;
    // Apart from the plate, so that progress stays visible on colours that aren't chosen.
    Handle<CanvasGroup> ring;
    Handle<Node> number;
    Handle<Node> tick;
    Handle<Node> arrow;
    Handle<Node> question;
    Handle<CanvasGroup> sparkles;
};

/// `mark` is the one of number, tick and arrow that shows.
AnimatorState Pose(const Rig& rig, std::string name, bool chosen, const Handle<Node>& mark) {
    // The tick stands for completion, so the mark alone decides whether the celebration plays.
    const bool completed = mark == rig.tick;
    const float scale = chosen ? 1 : 0.86F;
    // Tracks marked FromCurrent start from the value on screen, so a pose that is interrupted
    // midway doesn't jump. A finished ring is brought to full alpha by 0.22s and is gone by 0.44s,
    // which lets the closed circle be seen first.
    AnimatorState state{
        .name = std::move(name),
        .tracks = {track::Alpha(rig.plate, {{Settle, chosen ? 1.0F : 0}}).FromCurrent(),
                   track::Alpha(rig.ring, {{Settle, 1}, {2 * Settle, completed ? 0 : 1.0F}}).FromCurrent(),
                   track::Active(rig.question, {{0s, mark == rig.arrow}})}};
    // Exactly one mark is switched on, and the other two off, whichever pose came before.
    for (const auto& candidate : {rig.number, rig.tick, rig.arrow}) {
        state.tracks.push_back(track::Active(candidate, {{0s, candidate == mark}}));
    }
    if (completed) {
        // The body swells to 1.2 by 0.16s, then settles by 0.55s at 1 if chosen or 0.86 if not.
        state.tracks.push_back(
            track::Scale(rig.body, {{0.16s, 1.2F, Ease::OutQuad}, {0.55s, scale, Ease::OutBack}}).FromCurrent());
        state.tracks.push_back(track::Scale(rig.tick, {{0s, 0}, {0.35s, 1, Ease::OutBack}}));
        state.tracks.push_back(track::Scale(rig.sparkles->GetNode(), {{0s, 0.5F}, {0.7s, 1.25F, Ease::OutCubic}}));
        state.tracks.push_back(track::Alpha(rig.sparkles, {{0.35s, 1}, {0.7s, 0}}));
    } else {
        state.tracks.push_back(track::Scale(rig.body, {{Settle, scale, Ease::OutBack}}).FromCurrent());
    }
    return state;
}

Animator::Options Motion(const Rig& rig) {
    // Reset is the chosen pose with the arrow as its mark, which also turns the question badge on.
    // The added tracks swing the arrow in from -140 and pop the badge up from nothing.
    AnimatorState reset = Pose(rig, ColorButtonView::Reset, true, rig.arrow);
    reset.tracks.push_back(track::Rotation(rig.arrow, {{0s, -140}, {0.35s, 0, Ease::OutBack}}));
    reset.tracks.push_back(track::Scale(rig.question, {{0s, 0}, {Settle, 1, Ease::OutBack}}));

    Animator::Options motion{.states = {Pose(rig, ColorButtonView::Passive, false, rig.number),
                                        Pose(rig, ColorButtonView::Active, true, rig.number), reset,
                                        Pose(rig, ColorButtonView::Completed, false, rig.tick),
                                        Pose(rig, ColorButtonView::ActiveCompleted, true, rig.tick)}};
    // Every trigger bears the name of the state it leads to, and no transition names a state to
    // start from.
    for (const AnimatorState& state : motion.states)
        motion.transitions.push_back({.to = state.name, .trigger = state.name});
    return motion;
}

Handle<Image> AddRing(Node& parent, std::string_view sprite, Color color, float fill) {
    const auto ring = theme::Picture(parent, {.size = Vec2(136)}, sprite);
    ring->SetColor(color);
    ring->SetFill(Fill::Clockwise);
    ring->SetFillAmount(fill);
    return ring;
}

}  // namespace

Handle<ColorButtonView> BuildColorButton(Node& root) {
    // At this width a long row shows a cut button at its ends, which says that it scrolls.
    root.Place({.size = {158, 160}});
    // Invisible, but it gives the whole button a surface for taps, including the corners around
    // the round plate.
    root.Add<Image>(Image::Options{.color = Color::Clear});
    const auto body = root.AddChild("Body", {});

    const auto plate = theme::Card(*body, {.size = Vec2(150)}, {.name = "Plate", .radius = Corners::Round});
    // The full track belongs to the plate and fades with it, while the moving ring below has a
    // node of its own.
    AddRing(*plate, "controls/ring", theme::colors::Edge, 1);
    const auto ring = body->AddChild("Ring", {});
    // Made before the bar, so that the bar lies over it and only the part that runs ahead shows.
    // Both start empty.
    const auto stroke = AddRing(*ring, "controls/ring-stroke", theme::colors::Card, 0);
    const auto bar = AddRing(*ring, "controls/ring", theme::colors::Teal, 0);

    const auto disc = theme::Panel(*body, {.size = Vec2(104)}, {.name = "Color", .radius = Corners::Round});
    disc->SetBorderWidth(theme::LineWidth);
    const auto number = theme::Number(disc->GetNode());
    const auto tick = theme::Icon(disc->GetNode(), {.size = Vec2(60)}, "check");
    const auto arrow = theme::Icon(disc->GetNode(), {.size = Vec2(64)}, "reset");

    const Rig rig{.body = body,
                  .plate = plate->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false}),
                  .ring = ring->Add<CanvasGroup>(),
                  .number = number->GetNode(),
                  .tick = tick->GetNode(),
                  .arrow = arrow->GetNode(),
                  .question = theme::Badge(*body, {.offset = {46, 58}}, {.name = "ResetPrompt", .text = "?"}).node,
                  .sparkles = AddSparkles(root, 8, 80, 44)};
    // The view gets the same three marks that the Rig moves: it colours them, and the animator
    // switches them. The CanvasGroup on the root fades the whole button, and is separate from
    // those that the poses fade.
    return root.Add<ColorButtonView>(
        ColorButtonView::Parts{.button = root.Add<Button>(),
                               .backgroundImage = disc,
                               .numText = number,
                               .marks = {number, tick, arrow},
                               .progressBar = ring->Add<ColorButtonProgressBar>(
                                   ColorButtonProgressBar::Parts{.progressBars = {bar}, .strokeProgressBar = stroke}),
                               .animator = root.Add<Animator>(Motion(rig)),
                               .canvasGroup = root.Add<CanvasGroup>()});
}

}  // namespace quillon
