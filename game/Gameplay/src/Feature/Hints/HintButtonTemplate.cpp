
/*
 * Builds the hint button's node tree and animations in code and hands the pieces to a
 * HintButtonView. The animators are driven by names that the view defines, so a state, trigger or
 * flag renamed on one side must change on the other. The clip times matter to the view as well,
 * since it waits for as long as the clips last.
 */
#include "game/Gameplay/src/Feature/Hints/HintButtonView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

// One flag switches between two states: HintHighlight on plays the looping light, off returns to
// rest.
Animator::Options LightMotion(const Handle<Node>& button, const Handle<Node>& bulb, const Handle<Shape>& halo) {
    // The tracks start from the current values, so a light that is cut short eases back within
    // 0.15 s instead of jumping.
    const AnimatorState rest{
        .name = "Rest",
        .tracks = {track::Scale(button, {{0.15s, 1}}).FromCurrent(), track::Rotation(bulb, {{0.15s, 0}}).FromCurrent(),
                   track::Alpha(halo, {{0.15s, 0}}).FromCurrent()}};
    // The last track ends at 0.9 s and the clip lasts 1 s, which leaves a pause of 0.1 s between
    // loops. The view reads this length by the clip's name: 3 loops make it wait 3 s.
    const AnimatorState light{
        .name = HintButtonView::LightClipName,
        .tracks = {track::Scale(button, {{0s, 1}, {0.2s, 1.1F}, {0.6s, 1}}),
                   track::Rotation(bulb, {{0s, 0}, {0.12s, 14}, {0.3s, -12}, {0.46s, 6}, {0.6s, 0}}),
                   track::Scale(halo->GetNode(), {{0s, 0.9F}, {0.9s, 1.5F, Ease::OutQuad}}),
                   track::Alpha(halo, {{0s, 0.9F}, {0.9s, 0, Ease::InQuad}})},
        .length = 1s,
        .loop = true};
    return {.states = {rest, light},
            .transitions = {{.to = light.name, .ifTrue = HintButtonView::HintHighlight},
                            {.to = rest.name, .ifFalse = HintButtonView::HintHighlight}}};
}

void AddTooltip(Node& root, HintButtonView::Parts& parts) {
    // The pivot lies at 0.085 of the width, 59.5 units from the left edge, where the tail is.
    // Scaling works around the pivot, so the bubble grows out of its tail and shrinks back into
    // it.
    const auto tooltip = root.AddChild(
        "Tooltip", {.size = {700, 170}, .anchor = Anchor::Top, .offset = {0, 52}, .pivot = Vec2(0.085F, 0)});
    // A square of 44 turned by 45 degrees and centred on the bottom edge. Half its diagonal is
    // about 31 units, so a corner, slightly rounded, sticks out below the bubble as a pointer.
    theme::Panel(*tooltip, {.size = Vec2(44), .anchor = Anchor::At({0.085F, 0}), .pivot = Vec2(0.5F)},
                 {"Tail", theme::colors::Ink, 8})
        ->GetNode()
        .SetRotation(45);
    theme::Panel(*tooltip, Placement::Fill(), {"Bubble", theme::colors::Ink, 40});
    parts.tooltipText = theme::Caption(*tooltip);
    parts.tooltipText->SetColor(Color::White);

    // Shared with the view, which waits this long for the opening and again for the closing. A
    // separate value here would cut the clips short or leave a gap.
    const Seconds time = parts.tooltipOpenTime;
    Animator::Options motion{
        .states = {{.name = HintButtonView::TooltipShow,
                    .tracks = {track::Scale(tooltip, {{0s, 0}, {time, 1, Ease::OutBack}})}},
                   {.name = HintButtonView::TooltipIdle, .tracks = {track::Scale(tooltip, {{0s, 1}})}},
                   {.name = HintButtonView::TooltipClose,
                    .tracks = {track::Scale(tooltip, {{0s, 1}, {time, 0, Ease::InBack}})}}}};
    // Each trigger carries the name of its state, so SetTrigger(TooltipShow) leads to the state
    // called TooltipShow.
    for (const AnimatorState& state : motion.states)
        motion.transitions.push_back({.to = state.name, .trigger = state.name});
    parts.tooltip = tooltip->Add<Animator>(motion);
    tooltip->SetActive(false);
}

/// A badge with an icon in place of a text.
Handle<Node> AddIconBadge(Node& face, const Placement& placement, std::string name, std::string_view icon,
                          Color color) {
    const auto badge =
        theme::Panel(face, theme::OrSized(placement, Vec2(72)), {std::move(name), color, Corners::Round});
    badge->SetBorderWidth(5);
    badge->SetBorderColor(theme::colors::Card);
    theme::Icon(badge->GetNode(), {.size = Vec2(42)}, icon, Color::White);
    return badge->GetNode();
}

}  // namespace

Handle<HintButtonView> BuildHintButton(Node& root) {
    const auto button =
        theme::IconButton(root, Placement::Fill(), {.name = "Hint", .kind = theme::ButtonKind::Hint, .icon = "hint"});
    // Transparent until the light clip raises its alpha. The size comes from the root's width, so
    // the root must have its size before the button is built.
    const auto halo = theme::Panel(*button.node, {.size = Vec2(root.Size().x)},
                                   {"Halo", theme::colors::Gold.WithAlpha(0), Corners::Round});
    halo->SetSoftness(8);
    // Moved to the front of the sibling order, so that it is drawn behind the button's face.
    halo->GetNode().SetAsFirstSibling();

    // Three badges share this corner. They do not collide, because SetState switches on one at
    // most.
    const Placement corner{.anchor = Anchor::TopRight, .offset = {-18, -8}, .pivot = Vec2(0.5F)};
    const auto counter = theme::Badge(*button.face, corner, {.name = "TextBadge"});
    HintButtonView::Parts parts{
        .canvasGroup = root.Add<CanvasGroup>(),
        .hintButton = button.button,
        .hintAnimator = root.Add<Animator>(LightMotion(button.node, button.icon->GetNode(), halo)),
        .adBadge = AddIconBadge(*button.face, corner, "AdBadge", "video", theme::colors::Teal),
        .textBadge = counter.node,
        .notInitializedBadge =
            AddIconBadge(*button.face, corner, "NotInitializedBadge", "clock", theme::colors::SoftInk),
        .counterText = counter.label};
    // Comes before the view is made, because it fills in the tooltip parts that the view's
    // constructor takes.
    AddTooltip(root, parts);
    return root.Add<HintButtonView>(parts);
}

}  // namespace quillon
