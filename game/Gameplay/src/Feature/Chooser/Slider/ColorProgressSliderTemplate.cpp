
/*
 * Builds the slider's node trees in code and hands their parts to the views.
 * `BuildColorProgressSlider` makes the outer content row and passes `BuildColorSlider` on as a
 * template, so there are no stops until one is spawned for each colour. Within a tree the order of
 * creation matters, since later siblings are drawn over earlier ones.
 */
#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorProgressSliderView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

/// As high as the necks of the plates' sprites.
constexpr float BarHeight = 30;

Handle<Shape> AddDisc(Node& parent, std::string name, float share, Color color) {
    // Centred anchors, so that the disc scales with a stop that changes size: a share of 0.84
    // spans 0.08 to 0.92 of the parent.
    const Anchor middle{.min = Vec2(0.5F - share / 2), .max = Vec2(0.5F + share / 2)};
    return theme::Panel(parent, {.anchor = middle}, {std::move(name), color, Corners::Round});
}

// Makes the shadow at once but just looks up the sprite, as the four plates share one image that
// `SetSprite` switches. The kind completes the sprite's name, as in "controls/node-big-right".
ColorNodeView::Plate AddPlate(Node& background, const std::string& kind, float softness, float leftNeck) {
    const auto shadow = theme::Panel(background, Placement::Fill({-leftNeck, -6, -2, 6}),
                                     {"Shadow", theme::colors::Shadow, Corners::Round});
    shadow->SetSoftness(softness);
    return {background.GetScene().Art().GetSprite("controls/node-" + kind), shadow};
}

Handle<ColorNodeView> AddNode(Node& parent) {
    const auto node = parent.AddChild("Node", {});
    const auto background = node->AddChild("Plate");
    // Members are initialised in the order written, so the four shadows become children of the
    // plate here, before the image below that has to cover them.
    ColorNodeView::Parts parts{.element = node->Add<LayoutElement>(),
                               .mainElement = background->Add<LayoutElement>(),
                               .bigRight = AddPlate(*background, "big-right", 14, 0),
                               .bigAll = AddPlate(*background, "big-all", 14, 2),
                               .smallRight = AddPlate(*background, "small-right", 9, 0),
                               .smallAll = AddPlate(*background, "small-all", 9, 2)};
    parts.main = background->AddChild("Main")->Add<Image>(Image::Options{.raycastTarget = false});

    const auto ring = theme::Picture(*node, Placement::Fill(Insets::All(4)), "controls/ring-stroke");
    ring->SetColor(theme::colors::Teal);
    parts.ringImage = ring;
    // Larger than the colour's disc, which comes after it, so a filled stop shows as a teal rim
    // around its colour. The tick's disc has the same share and comes last, so it hides the
    // colour.
    parts.filledImage = AddDisc(*node, "Filled", 0.84F, theme::colors::Teal)->GetNode();
    const auto color = AddDisc(*node, "Color", 0.58F, Color::White);
    color->SetBorderWidth(3);
    color->SetBorderColor(theme::colors::Edge);
    parts.colorImage = color;
    parts.tickImage = AddDisc(*node, "Tick", 0.84F, theme::colors::Teal)->GetNode();
    theme::Icon(*parts.tickImage, {.size = Vec2(50)}, "check", Color::White);
    return node->Add<ColorNodeView>(parts);
}

Handle<ColorSliderView> BuildColorSlider(Node& root) {
    root.Place({.size = ColorProgressSliderView::Size});
    root.Add<RowLayout>(RowLayout::Options{.width = ChildSize::Preferred});
    const auto node = AddNode(root);

    Node& bar = theme::Panel(root, {.size = {0, BarHeight}}, {"Bar", theme::colors::Card, 0})->GetNode();
    // The bars are what can give way in a full row. Five colours with one stop chosen need 4 * 62
    // + 92 + 4 * 150 = 940 of the 960; a sixth colour would bring that to 1152.
    bar.Add<LayoutElement>(LayoutElement::Options{.width = {.min = 0, .preferred = 150}});
    Node& track =
        theme::Panel(bar, Placement::Fill(Insets::Symmetric(-5, 9)), {"Track", theme::colors::Well, 0})->GetNode();
    const auto fill = track.AddChild("Fill")->Add<Image>(
        Image::Options{.color = theme::colors::Teal, .fill = Fill::FromLeft, .fillAmount = 0, .raycastTarget = false});
    // `fillRect` is the whole bar, so that the last colour can hide track and fill together.
    return root.Add<ColorSliderView>(ColorSliderView::Parts{.node = node, .fillRect = bar, .sliderImage = fill});
}

}  // namespace

Handle<ColorProgressSliderView> BuildColorProgressSlider(Node& root) {
    const auto content = root.AddChild("Content", {.size = ColorProgressSliderView::Size});
    content->Add<RowLayout>(RowLayout::Options{.width = ChildSize::Preferred});
    return root.Add<ColorProgressSliderView>(
        ColorProgressSliderView::Parts{.canvasGroup = content->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0}),
                                       .rect = content,
                                       .row = root.GetInParents<LayoutElement>(),
                                       .colorSliderPrefab = Template("ColorSlider", BuildColorSlider)});
}

}  // namespace quillon
