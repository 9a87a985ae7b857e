
#include "engine/ui/graphics/FullWindow.h"
#include "game/Gameplay/src/Feature/Effects/Sparkles.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

/// The colour's own shine has the screen to itself for this long.
constexpr Seconds Begin = 0.35s;
constexpr Seconds Leave = 1.6s;
constexpr Seconds End = 1.85s;

}  // namespace

Handle<ColorEmojiPopupView> BuildColorEmojiPopup(Node& root) {
    const auto background = root.AddChild("Background");
    background->Add<FullWindow>();
    const auto veil = background->Add<Image>(Image::Options{.color = theme::colors::Dimmer.WithAlpha(0)});

    const auto praise = root.AddChild("Praise", {.offset = {0, 260}});
    const auto group = praise->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    praise->AddChild("Glow", {.size = Vec2(520)})
        ->Add<Shape>(
            Shape::Options{.color = theme::colors::Paper.WithAlpha(0.5F), .radius = Corners::Round, .softness = 130});
    const auto sparkles = AddSparkles(*praise, 10, 320, 96);
    const auto face = praise->AddChild("Emoji", {.size = Vec2(380)});
    const auto ribbon = theme::Card(*praise, {.size = {460, 140}, .offset = {0, -280}}, {.radius = Corners::Round});

    const auto animator = root.Add<Animator>(Animator::Options{
        .states = {{.name = "Praise",
                    .tracks = {track::Alpha(veil, {{Begin, 0}, {Begin + 0.2s, 0.3F}, {Leave, 0.3F}, {End, 0}}),
                               track::Alpha(group, {{Begin, 0}, {Begin + 0.12s, 1}, {Leave, 1}, {End, 0}}),
                               track::Y(praise, {{Leave, 260}, {End, 360, Ease::InQuad}}),
                               track::Scale(face, {{Begin, 0.2F}, {Begin + 0.35s, 1, Ease::OutBack}}),
                               track::Rotation(
                                   face, {{Begin, -24}, {Begin + 0.35s, 9}, {Begin + 0.65s, -5}, {Begin + 0.9s, 0}}),
                               track::Scale(ribbon, {{Begin + 0.12s, 0}, {Begin + 0.42s, 1, Ease::OutBack}}),
                               track::Scale(sparkles->GetNode(), {{Begin, 0.3F}, {Leave, 1.15F, Ease::OutQuart}}),
                               track::Rotation(sparkles->GetNode(), {{Begin, 0}, {End, -20, Ease::Linear}}),
                               track::Alpha(sparkles, {{Begin + 0.7s, 1}, {Leave, 0}})},
                    .speedParameter = ColorEmojiPopupView::AnimSpeed}}});
    animator->SetEnabled(false);

    return root.Add<ColorEmojiPopupView>(
        ColorEmojiPopupView::Parts{.background = background->Add<Button>(),
                                   .animator = animator,
                                   .image = face->Add<Image>(Image::Options{.keepAspect = true}),
                                   .texts = {theme::Title(*ribbon)}});
}

}  // namespace quillon
