/*
 * Builds the lobby's two-tab bar: a card at the foot of the root, a tinted highlight on it, and a
 * tab on either side. The tabs come from one helper, which also reports each tab's centre, and the
 * animator's two states reuse that centre as the highlight's target. The finished view receives
 * the buttons and the animator, and the triggers it declares are what lead to the states.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

/// Above the normal layer's windows, and below the top layer.
constexpr int SortOrder = 600;
constexpr Vec2 TabSize{440, 150};
constexpr Seconds SlideTime = 0.25s;

struct Tab {
    Handle<ButtonPanelView> view;
    Handle<Graphic> icon;
    Handle<Graphic> label;
    float x = 0;
};

// `side` is -1 or 1, and half a tab's width puts the tab's centre that far from the bar's: -1
// gives -220 and 1 gives 220, so the two tabs meet in the middle of the 880-wide bar.
Tab AddTab(Node& bar, const std::string& name, float side, std::string_view iconName, const char* textId) {
    const float x = side * TabSize.x / 2;
    const auto node = bar.AddChild(name, {.size = TabSize, .offset = {x, 0}});
    // Draws nothing, but gives the whole tab a graphic to press, not just the icon and the words.
    node->Add<Image>(Image::Options{.color = Color::Clear});
    const auto row = node->AddChild("Row");
    row->Add<RowLayout>(
        RowLayout::Options{.padding = Insets::Symmetric(36, 0), .spacing = 18, .width = ChildSize::Preferred});
    const auto icon = theme::Icon(*row, {.size = Vec2(60)}, iconName, SoftInk);
    const auto label = theme::Label(
        *row, {.name = "Label", .font = theme::fonts::Display, .size = 42, .color = SoftInk, .wrap = false}, {});
    LocalizedText::Attach(label, textId);
    const ButtonPanelView::Parts parts{.btn = node->Add<Button>(), .btnText = label, .target = icon->GetNode()};
    return {node->Add<ButtonPanelView>(parts), icon, label, x};
}

// Names the full look of both tabs, not only the chosen one, so entering either state undoes the
// other. "Right" slides the highlight to 220, tints the gallery's marks and returns the library's
// to SoftInk. Starting from the current values keeps a switch in mid-slide from jumping.
AnimatorState Chosen(std::string name, const Handle<Node>& highlight, const Tab& tab, const Tab& other) {
    const auto tint = [](const Handle<Graphic>& mark, Color color) {
        return track::Tint(mark, {{SlideTime, color}}).FromCurrent();
    };
    return {.name = std::move(name),
            .tracks = {track::X(highlight, {{SlideTime, tab.x, Ease::OutCubic}}).FromCurrent(), tint(tab.icon, Teal),
                       tint(tab.label, Ink), tint(other.icon, SoftInk), tint(other.label, SoftInk)}};
}

}  // namespace

Handle<LobbyBottomPanelView> BuildLobbyBottomPanel(Node& root) {
    root.Place({.size = {0, LobbyBottomPanelView::Height}, .anchor = Anchor::BottomEdge});
    root.Add<Canvas>(Canvas::Options{.sortingOrder = SortOrder, .overrideSorting = true});
    const auto bar = theme::Card(root, {.size = {2 * TabSize.x, TabSize.y}, .offset = {0, 14}},
                                 {.name = "Tabs", .radius = Corners::Round});
    // Added before the tabs so that they are drawn over it. It starts at -220, under the library's
    // tab, and being 28 smaller than a tab it leaves a margin of 14 on each side.
    const Handle<Node> highlight = theme::Panel(*bar, {.size = TabSize - 28.0F, .offset = {-TabSize.x / 2, 0}},
                                                {"Highlight", Teal.WithAlpha(0.14F), Corners::Round})
                                       ->GetNode();
    const Tab library = AddTab(*bar, "LibraryTab", -1, "grid", LocalizationKeys::LobbyLibrary);
    const Tab gallery = AddTab(*bar, "GalleryTab", 1, "gallery", LocalizationKeys::MyGallery);

    const auto animator = root.Add<Animator>(Animator::Options{
        .states = {Chosen("Left", highlight, library, gallery), Chosen("Right", highlight, gallery, library)},
        .transitions = {{.to = "Left", .trigger = std::string(LobbyBottomPanelView::LeftTrigger)},
                        {.to = "Right", .trigger = std::string(LobbyBottomPanelView::RightTrigger)}}});
    return root.Add<LobbyBottomPanelView>(
        LobbyBottomPanelView::Parts{.leftBtn = library.view,
                                    .rightBtn = gallery.view,
                                    .buttonsAnimator = animator,
                                    .graphicRaycaster = root.Add<GraphicRaycaster>()});
}

}  // namespace quillon
