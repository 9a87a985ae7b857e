
/*
 * Builds the emoji popup: a clear background that takes the taps, and above it a praise group with
 * a glow, sparkles, the emoji and a ribbon for the word. One Animator state moves all of them,
 * from Begin until the group has faded at End. The animator is left off, and the view switches it
 * on once the picture and the word are in place.
 */
#include "engine/ui/graphics/FullWindow.h"
#include "game/Gameplay/src/Feature/Effects/Sparkles.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

/// The last piece has landed by then.
constexpr Seconds Begin = 0.15s;
constexpr Seconds Leave = 1.4s;
// At the view's speed multiplier of 5, the full 1.65 s would pass in 0.33 s.
constexpr Seconds End = 1.65s;

}  // namespace

Handle<ColorEmojiPopupView> BuildColorEmojiPopup(Node& root) {
    const auto background = root.AddChild("Background");
    background->Add<FullWindow>();
    // Draws nothing, yet covers the window for the Button that is added to the same node below.
    background->Add<Image>(Image::Options{.color = Color::Clear});

    // Over the tray, which is empty now, so that the finished colour stays in view.
    const auto praise = root.AddChild("Praise", {.anchor = Anchor::At({0.5F, 0.29F})});
    // Lets taps through to the background's button, so a tap on the emoji hurries the animation
    // too.
    const auto group = praise->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    praise->AddChild("Glow", {.size = Vec2(520)})
        ->Add<Shape>(
            Shape::Options{.color = theme::colors::Card.WithAlpha(0.85F), .radius = Corners::Round, .softness = 130});
    const auto sparkles = AddSparkles(*praise, 10, 320, 96);
    const auto face = praise->AddChild("Emoji", {.size = Vec2(380)});
    const auto ribbon = theme::Card(*praise, {.size = {460, 140}, .offset = {0, -230}}, {.radius = Corners::Round});

    // Counted from the start, the emoji reaches full size at 0.5 s, the ribbon at 0.57 s, and the
    // emoji's wobble ends at 1.05 s, which leaves 0.35 s of rest before Leave. The speed parameter
    // must be the same name that the view sets on a tap.
    const auto animator = root.Add<Animator>(Animator::Options{
        .states = {{.name = "Praise",
                    .tracks = {track::Alpha(group, {{Begin, 0}, {Begin + 0.12s, 1}, {Leave, 1}, {End, 0}}),
                               track::Y(praise, {{Leave, 0}, {End, 100, Ease::InQuad}}),
                               track::Scale(face, {{Begin, 0.2F}, {Begin + 0.35s, 1, Ease::OutBack}}),
                               track::Rotation(
                                   face, {{Begin, -24}, {Begin + 0.35s, 9}, {Begin + 0.65s, -5}, {Begin + 0.9s, 0}}),
                               track::Scale(ribbon, {{Begin + 0.12s, 0}, {Begin + 0.42s, 1, Ease::OutBack}}),
                               track::Scale(sparkles->GetNode(), {{Begin, 0.3F}, {Leave, 1.15F, Ease::OutQuart}}),
                               track::Rotation(sparkles->GetNode(), {{Begin, 0}, {End, -20, Ease::Linear}}),
                               track::Alpha(sparkles, {{Begin + 0.7s, 1}, {Leave, 0}})},
                    .speedParameter = ColorEmojiPopupView::AnimSpeed}}});
    // Otherwise the praise would play before it has a picture and a word.
    animator->SetEnabled(false);

    return root.Add<ColorEmojiPopupView>(
        ColorEmojiPopupView::Parts{.background = background->Add<Button>(),
                                   .animator = animator,
                                   .image = face->Add<Image>(Image::Options{.keepAspect = true}),
                                   .texts = {theme::Title(*ribbon)}});
}

}  // namespace quillon
