/*
 * Builds two buttons and two status capsules, all stacked in the same place under one root.
 * Nothing here chooses between them: `PuzzleControlButtonsView` gets their handles and switches
 * them on and off.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/Selection/PuzzleControlButtonsView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

/// Whenever it takes the place of another.
void PopIn(Node& node) {
    // Starts at 0.85 and, with OutBack, goes a little past 1 before it settles at 0.3s.
    node.Add<Animator>(Animator::Options{
        .states = {{.name = "Appear", .tracks = {track::Scale(node, {{0s, 0.85F}, {0.3s, 1, Ease::OutBack}})}}}});
}

/// A flat capsule with an icon and a line of text: no button, and not shaded like one.
Handle<Text> AddStatus(Node& root, const std::string& name, std::string_view icon, const theme::TextStyle& style) {
    // The negative inset makes the capsule reach 50 past the root on either side, while 14 is
    // taken off above and below.
    Node& capsule =
        theme::Panel(root, Placement::Fill(Insets::Symmetric(-50, 14)), {name, theme::colors::Well, Corners::Round})
            ->GetNode();
    capsule.Add<RowLayout>(
        RowLayout::Options{.padding = Insets::Symmetric(40, 0), .spacing = 20, .width = ChildSize::Preferred});
    theme::Icon(capsule, {.size = Vec2(60)}, icon, theme::colors::Teal);
    // The text is a direct child of the capsule, and `BuildPuzzleControlButtons` takes its parent
    // as the container to switch. A node put between them would leave the capsule showing.
    return theme::Label(capsule, style, {});
}

theme::ButtonParts AddButton(Node& root, const theme::ButtonOptions& options) {
    auto button = theme::TextButton(root, Placement::Fill(), options);
    button.label->SetFontSize(62);
    PopIn(*button.node);
    return button;
}

}  // namespace

Handle<PuzzleControlButtonsView> BuildPuzzleControlButtons(Node& root) {
    const auto play = AddButton(root, {.name = "Play", .icon = "play"});
    const auto brush = AddButton(root, {.name = "Brush", .kind = theme::ButtonKind::Reward, .icon = "brush"});
    LocalizedText::Attach(brush.label, LocalizationKeys::PreviewBtnImprove);
    const auto completed = AddStatus(root, "Completed", "check", theme::styles::Heading);
    LocalizedText::Attach(completed, LocalizationKeys::Completed);
    // No localized text is attached here or to Play, as the view writes both texts itself.
    const auto loading = AddStatus(root, "Loading", "download", theme::styles::Caption);

    return root.Add<PuzzleControlButtonsView>(
        PuzzleControlButtonsView::Parts{.levelButton = play.button,
                                        .brushButton = brush.button,
                                        .completedContainer = completed->GetNode().Parent(),
                                        .loadingContainer = loading->GetNode().Parent(),
                                        .loadingText = loading,
                                        .levelText = play.label,
                                        .buttonsCanvasGroup = root.Add<CanvasGroup>()});
}

}  // namespace quillon
