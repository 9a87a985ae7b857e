/*
 * Builds the scrolling row and moves its content. A masked window holds the content, whose width
 * follows its buttons; pictures at both ends soften the cut, and a blocker on top can shut off
 * input.
 */
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorPickerView.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/SizeFitter.h"
#include "game/Theme/Theme.h"

namespace quillon {

void ColorPickerView::AdjustGroupLayout(bool enableMove) const {
    Node& content = Content();
    // A row of 400 in a window of 600 is put at x = 100, which leaves 100 on either side.
    if (!enableMove)
        content.SetAnchoredPosition({(ScrollWidth() - content.Size().x) / 2, content.AnchoredPosition().y});
    parts_.scroll->SetHorizontal(enableMove);
}

Tween ColorPickerView::MoveContent(float x) const {
    // Leftover momentum from a drag would pull against the tween.
    parts_.scroll->StopMovement();
    return tween::MoveAnchoredX(Content(), x, parts_.tweenMoveDuration).SetEase(parts_.tweenMoveEase);
}

Handle<ColorPickerView> BuildColorPicker(Node& root) {
    // Buttons fade into the paper beside the row; above and below it there is room for their sparkles.
    constexpr float FadeWidth = 24;
    const auto window = root.AddChild("Scroll");
    window->Add<Image>(Image::Options{.color = Color::Clear});
    // Negative padding widens the mask beyond the window.
    window->Add<RectMask>(RectMask::Options{.padding = Insets::Symmetric(-FadeWidth, -60)});
    const auto content = window->AddChild("Content", {.anchor = Anchor::LeftEdge});
    content->Add<SizeFitter>(SizeFitter::Options{.width = true});

    for (const float side : {-1.0F, 1.0F}) {
        const auto fade = theme::Picture(root,
                                         {.size = {FadeWidth, 40},
                                          .anchor = side < 0 ? Anchor::LeftEdge : Anchor::RightEdge,
                                          .offset = {side * FadeWidth, 0},
                                          .pivot = Vec2(0, 0.5F)},
                                         "controls/fade");
        fade->SetKeepAspect(false);
        fade->SetColor(theme::colors::Paper);
        // The pivot is at the picture's left. On the left it spans from -24 to 0 beside the
        // window; on the right the pivot sits at +24 and the mirrored scale draws it back to the
        // edge.
        fade->GetNode().SetScale({-side, 1});
    }

    // Added last so that it lies over the row, and widened to cover the fades too.
    const auto blocker = root.AddChild("ClickBlocker", Placement::Fill(Insets::Symmetric(-FadeWidth, 0)))
                             ->Add<Image>(Image::Options{.color = Color::Clear});
    // Off at first, so the row takes input until ChangeAbleClick(false).
    blocker->SetEnabled(false);
    return root.Add<ColorPickerView>(ColorPickerView::Parts{
        .scroll =
            window->Add<ScrollView>(ScrollView::Options{.content = content, .horizontal = true, .vertical = false}),
        .buttonsGroup = content->Add<RowLayout>(),
        .colorButtonPrefab = Template("ColorButton", BuildColorButton),
        .clickBlocker = blocker});
}

}  // namespace quillon
