/*
 * Builds the bottom panel's row of controls and adapts it to the chosen mode. The hint button
 * stands at the left end and the settings button at the right, while the reset button and the
 * colour picker share the middle. SetupUI then switches the reset button on or off.
 */
#include "game/Gameplay/src/Feature/Panel/BottomPanelView.h"

#include "engine/core/geometry/Viewport.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

constexpr Vec2 ButtonSize{130, 140};
constexpr float SideMargin = 32;

Handle<ResetButtonView> AddResetButton(Node& parent) {
    const auto button = theme::IconButton(parent, {.size = ButtonSize}, {.name = "Reset", .icon = "reset"});
    button.icon->GetNode().Place({.size = Vec2(104), .offset = {-2, 2}});
    const auto dot = theme::Panel(*button.face, {.size = Vec2(42)}, {.name = "Color", .radius = Corners::Round});
    dot->SetBorderWidth(3);
    dot->SetBorderColor(theme::colors::Edge);
    return button.node->Add<ResetButtonView>(PanelButtonView::Parts{button.button, button.node->Add<CanvasGroup>()},
                                             dot);
}

Handle<SettingsButtonView> AddSettingsButton(Node& parent, const Placement& placement) {
    const auto button = theme::IconButton(parent, placement, {.name = "Settings", .icon = "settings"});
    return button.node->Add<SettingsButtonView>(PanelButtonView::Parts{button.button, button.node->Add<CanvasGroup>()});
}

}  // namespace

void BottomPanelView::SetupUI(bool resetButtonEnabled) const {
    parts_.resetButton->GetNode().SetActive(resetButtonEnabled);
    if (!resetButtonEnabled) return;
    const float height = parts_.resetButtonEnabledLayoutElementHeight;
    // Equal least and preferred heights leave the layout no room to shrink the row. Without the
    // reset button the height stays as it was built.
    parts_.layoutElement->SetHeight({.min = height, .preferred = height});
}

// The root must already carry a LayoutElement, which is looked up here and not added.
Handle<BottomPanelView> BuildBottomPanel(Node& root) {
    // As wide as on the narrowest screen, so that it lines up with the field on any.
    const float width = Viewport::LeastCanvasSize.x - 2 * SideMargin;
    // Offsets run from the centre, so the outer edges of the buttons meet the ends of the row. A
    // width of 1000 gives 435, and the button spans 370 to 500.
    const Vec2 side{(width - ButtonSize.x) / 2, 0};
    // Leaves a gap of 40 beside each button: a width of 1000 gives a picker 660 wide, ending at
    // 330.
    const Vec2 rowSize{width - 2 * (ButtonSize.x + 40), 160};
    return root.Add<BottomPanelView>(BottomPanelView::Parts{
        .resetButton = AddResetButton(root),
        .colorPickerView = BuildColorPicker(*root.AddChild("ColorPicker", {.size = rowSize})),
        .hintButtonView = BuildHintButton(*root.AddChild("HintButton", {.size = ButtonSize, .offset = -side})),
        .settingsButtonView = AddSettingsButton(root, {.size = ButtonSize, .offset = side}),
        .layoutElement = root.Get<LayoutElement>()});
}

}  // namespace quillon
