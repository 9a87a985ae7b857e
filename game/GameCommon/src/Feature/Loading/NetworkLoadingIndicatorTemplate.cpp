/*
 * Builds the spinner popup under a given root: a card, a picture on it, and an animator that lets
 * them appear. The view is added last and receives the picture's node, which it turns while the
 * card stays upright.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/GameCommon/src/Feature/Loading/NetworkLoadingIndicatorView.h"
#include "game/Theme/Panels.h"
#include "game/Theme/Pictures.h"

namespace quillon {

Handle<NetworkLoadingIndicatorView> BuildNetworkLoadingIndicator(Node& root) {
    const auto card = theme::Card(root, {.size = {280, 280}}, {.radius = 72});
    Node& spinner = theme::Picture(*card, {}, "loading/spinner")->GetNode();
    spinner.SetName("Spinner");

    // It holds back for a moment, so that a short wait shows no flash.
    const AnimatorState appear{.name = "Appear",
                               .tracks = {track::Alpha(root.Add<CanvasGroup>(), {{0.12s, 0}, {0.3s, 1}}),
                                          track::Scale(card, {{0.12s, 0.8F}, {0.42s, 1, Ease::OutBack}})}};
    // The fade covers the whole root and ends at 0.3 s, while the card's scale runs on to 0.42 s,
    // going past 1 and back through `OutBack`.
    root.Add<Animator>(Animator::Options{.states = {appear}});
    return root.Add<NetworkLoadingIndicatorView>(NetworkLoadingIndicatorView::Parts{.spinner = spinner});
}

}  // namespace quillon
