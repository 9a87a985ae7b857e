/*
 * Builds two small indicators out of panels, layouts and labels. A badge is a rounded shape whose
 * width follows its text. A progress bar is a slider without input that stretches a fill inside a
 * track, and a helper component hides the bar at zero.
 */
#include "game/Theme/Indicators.h"

#include <utility>

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "game/Theme/Labels.h"
#include "game/Theme/Panels.h"

namespace quillon::theme {
namespace {

constexpr TextStyle BadgeStyle{.name = "Label", .font = fonts::Numbers, .size = 36, .wrap = false};
constexpr float BadgeSize = 68;

/// A bar is never shorter than its round ends, so at zero it has to go.
class HiddenWhenEmpty final : public Component {
public:
    explicit HiddenWhenEmpty(Handle<Slider> slider) : slider_(std::move(slider)) {}

private:
    // Subscribes here and not on enabling, because Show() switches off this component's own node:
    // a subscription tied to being enabled would end at zero, and the bar could never come back.
    // The direct call covers the starting value.
    void Awake() override {
        watching_ = slider_->OnValueChanged.Subscribe([this](float) { Show(); });
        Show();
    }
    void Show() const { GetNode().SetActive(slider_->NormalizedValue() > 0); }

    Handle<Slider> slider_;
    Subscription watching_;
};

}  // namespace

BadgeParts Badge(Node& parent, const Placement& placement, const BadgeOptions& options) {
    const auto node = parent.AddChild(options.name, OrSized(placement, Vec2(BadgeSize)));
    node->Add<Shape>(Shape::Options{.color = options.color,
                                    .radius = Corners::Round,
                                    .borderWidth = 5,
                                    .borderColor = colors::Card,
                                    .raycastTarget = false});
    node->Add<RowLayout>(RowLayout::Options{.padding = Insets::Symmetric(22, 0), .width = ChildSize::Preferred});
    // The least width equals the height, so a short text leaves the badge a circle. At the usual
    // 68, the padding takes 44, and text wider than 24 makes it grow.
    node->Add<LayoutElement>(LayoutElement::Options{.width = {.min = node->Size().y}});
    node->Add<SizeFitter>(SizeFitter::Options{.width = true});

    const auto label = Label(*node, BadgeStyle, {}, options.text);
    label->SetColor(options.textColor);
    return {node, label};
}

Handle<Slider> ProgressBar(Node& parent, const Placement& placement, const ProgressBarOptions& options) {
    Node& track = Panel(parent, OrSized(placement, {720, 44}), {options.name, colors::Well, Corners::Round})->GetNode();

    // The value runs over the track less the bar's round ends, which are added to whatever length it gives.
    constexpr float Rim = 6;
    // The bar's thickness, which is also the length of its two round ends together: 44 - 12 = 32
    // in the usual size.
    const float ends = track.Size().y - 2 * Rim;
    // Starts 32 further in than the rim, leaving 720 - 38 - 6 = 676 for the value to run over.
    const auto range = track.AddChild("Range", Placement::Fill({Rim + ends, Rim, Rim, Rim}));
    const auto fill = range->AddChild("Fill");
    // Reaches back over those 32, so the bar is 32 + 676 * value long: 370 at one half, and 708
    // when full, which is the track less both rims.
    const auto bar = Panel(*fill, Placement::Fill({.left = -ends}), {"Bar", options.color, Corners::Round});

    const auto slider = track.Add<Slider>(Slider::Options{.fill = fill, .value = options.value, .interactable = false});
    // Sits on the bar, not on the track, so that the empty track stays in view.
    bar->GetNode().Add<HiddenWhenEmpty>(slider);
    return slider;
}

}  // namespace quillon::theme
