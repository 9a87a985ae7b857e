/*
 * Assembles a popup under a root node and gives it its motion. The dimmer is added first and the
 * card after it, so the card lies on top, while the CanvasGroup and the Animator sit on the root
 * and govern both. The group has to exist before the animator, whose tracks hold handles to it and
 * to the card.
 */
#include "game/Theme/Popup.h"

#include "engine/ui/graphics/FullWindow.h"
#include "game/Theme/Buttons.h"
#include "game/Theme/Labels.h"
#include "game/Theme/Panels.h"

namespace quillon::theme {
namespace {

// The default card of 900 x 1000 is left with a content area of 772 x 740.
constexpr Insets ContentInsets{.left = 64, .bottom = 64, .right = 64, .top = 196};

Handle<Button> AddDimmer(Node& root) {
    const auto dimmer = root.AddChild("Background");
    dimmer->Add<FullWindow>();
    dimmer->Add<Image>(Image::Options{.color = colors::Dimmer});
    return dimmer->Add<Button>();
}

// A single key at 0s makes the switch take effect as the state begins, not when its fade ends.
Track Interactable(const Handle<CanvasGroup>& group, bool interactable) {
    return {group, Keyframes<bool>{{0s, interactable}}, &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable};
}

Animator::Options Motion(const Handle<CanvasGroup>& group, const Handle<Node>& card) {
    const AnimatorState open{
        .name = "Open",
        .tracks = {track::Alpha(group, {{0s, 0}, {0.16s, 1, Ease::OutQuad}}),
                   track::Scale(card, {{0s, 0.82F}, {0.32s, 1, Ease::OutBack}}), Interactable(group, true)},
        .speedParameter = "Speed"};
    // The fade and the shrinking have no key at 0s and begin at what is shown, so a popup closed
    // halfway through its opening does not jump.
    const AnimatorState close{
        .name = "Close",
        .tracks = {track::Alpha(group, {{0.18s, 0, Ease::InQuad}}).FromCurrent(),
                   track::Scale(card, {{0.18s, 0.88F, Ease::InQuad}}).FromCurrent(), Interactable(group, false)},
        .speedParameter = "Speed"};
    return {.states = {open, close}, .transitions = {{.from = "Open", .to = "Close", .trigger = "Close"}}};
}

}  // namespace

PopupParts Popup(Node& root, const PopupOptions& options) {
    PopupParts parts{.background = AddDimmer(root),
                     .card = Card(root, {.size = options.size}, {.radius = 64}),
                     .group = root.Add<CanvasGroup>()};
    Node& card = *parts.card;
    // Clear of the close button on either side, so that it stays centred.
    parts.title = Title(card, {.size = {-240, 112}, .anchor = Anchor::TopEdge, .offset = {0, -50}}, options.title);
    parts.content = card.AddChild("Content", Placement::Fill(ContentInsets));
    if (options.closeButton) {
        const Placement corner{.anchor = Anchor::TopRight, .offset = {24, 24}};
        parts.closeButton = IconButton(card, corner, {.name = "Close", .icon = "close"}).button;
    }
    parts.animator = root.Add<Animator>(Motion(parts.group, parts.card));
    return parts;
}

}  // namespace quillon::theme
