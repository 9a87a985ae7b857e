/*
 * Builds the loading screen's nodes, its closing animation and the view that drives them. The view
 * gets handles to just the parts it changes: the bar, the number and the animator.
 */
#include "game/SplashModule/src/Feature/Loader/LobbyLoaderPopupView.h"
#include "game/Theme/Theme.h"

namespace quillon {

Handle<LobbyLoaderPopupView> BuildLobbyLoaderPopup(Node& root) {
    using View = LobbyLoaderPopupView;
    const auto backdrop = theme::Backdrop(root);
    // Makes the backdrop take the presses that would otherwise reach what lies behind the popup.
    backdrop->Get<Graphic>()->SetRaycastTarget(true);

    // A common parent for logo, bar and number, so one alpha track fades all three by 0.2 s. The
    // backdrop starts to fade at 0.15 s and is gone at 0.4 s, which is the length of the whole
    // state.
    const auto front = root.AddChild("Front", Placement::Fill());
    const Handle<Node> logo = theme::Logo(*front, {.offset = {0, 140}})->GetNode();
    const auto bar = theme::ProgressBar(*front, {.offset = {0, -336}});
    const auto percent = theme::Number(*front, {.size = {400, 80}, .offset = {0, -414}});
    percent->SetColor(theme::colors::SoftInk);

    // The logo and the bar go first, so that they never show through the next screen.
    const AnimatorState close{
        .name = View::CloseProperty,
        .tracks = {track::Alpha(front->Add<CanvasGroup>(), {{0s, 1}, {0.2s, 0, Ease::InQuad}}),
                   track::Scale(logo, {{0s, 1}, {0.2s, 1.06F, Ease::InQuad}}),
                   track::Alpha(backdrop->Add<CanvasGroup>(), {{0.15s, 1}, {0.4s, 0, Ease::InQuad}})}};
    // "loading" has no tracks, so nothing is animated until the trigger fires. The trigger and the
    // closing state share one name, which the view uses both to start the state and to wait for
    // its end.
    const auto animator = root.Add<Animator>(Animator::Options{
        .states = {{.name = "loading"}, close}, .transitions = {{.to = close.name, .trigger = View::CloseProperty}}});
    return root.Add<View>(View::Parts{.progressBar = bar, .progressText = percent, .animator = animator});
}

}  // namespace quillon
