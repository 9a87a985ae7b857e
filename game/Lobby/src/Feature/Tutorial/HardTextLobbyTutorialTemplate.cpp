
/*
 * Builds the popup's nodes: a clear catcher behind, three dimmed pages each with a lit opening and
 * a card of words, and an animator that fades between them. The order of the pages must match the
 * order of the view's triggers, because the two are paired by index.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelView.h"
#include "game/Lobby/src/Feature/Library/LobbyHeader.h"
#include "game/Lobby/src/Feature/Tutorial/HardTextLobbyTutorialView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

// Shorter than the second the presenter waits after the last tap, so the last fade is over before
// the popup closes.
constexpr Seconds FadeTime = 0.3s;
/// The middle of the library's carousel and buttons, which lie a little above the middle of the room between the
/// header and the tabs, at any height of the window.
constexpr float LibraryCenterY = -(LobbyHeader::ContentTop - LobbyBottomPanelView::Height) / 2 + 8;
/// Round the journey bar.
constexpr float JourneySpotlightTop = LobbyHeader::JourneyTop - 18;

// The card hangs off the spotlight's edge, so moving a spotlight moves its words too.
struct Page {
    /// The part of the lobby that stays lit.
    Placement spotlight;
    /// The side of it that the words are on.
    Anchor side;
    const char* icon;
    const char* textId;
};

Handle<CanvasGroup> BuildPage(Node& parent, const std::string& name, const Page& page) {
    const auto spotlight = parent.AddChild(name, page.spotlight);

    // A frame so thick that it covers the rest of any window.
    constexpr float Reach = 6000;
    // The frame reaches 6000 beyond the spotlight on each side and its border is 6000 thick, which
    // leaves a hole of just the spotlight's size. The hole's corners get the outer radius less the
    // border: the card's radius plus 12.
    spotlight->AddChild("Dimmer", Placement::Fill(Insets::Symmetric(-Reach, -Reach)))
        ->Add<Shape>(Shape::Options{.color = theme::colors::Dimmer,
                                    .radius = Reach + theme::CardRadius + 12,
                                    .borderWidth = Reach,
                                    .hollow = true,
                                    .raycastTarget = false});

    // Turns the side into a direction: a pivot of 1 at the top gives +1, and 0 at the bottom gives
    // -1. The card's own pivot is the opposite edge, so it sits a gap outside the spotlight and
    // not over it.
    const float outward = page.side.pivot.y * 2 - 1;
    const auto card = theme::Card(*spotlight, {.size = {920, 270},
                                               .anchor = page.side,
                                               .offset = {0, outward * theme::Gap},
                                               .pivot = Vec2(0.5F, 1 - page.side.pivot.y)});
    const auto disc = theme::Panel(*card, {.size = Vec2(132), .anchor = Anchor::Left, .offset = {theme::Margin, 0}},
                                   {"Disc", theme::colors::Gold, Corners::Round});
    theme::Icon(disc->GetNode(), {}, page.icon);
    LocalizedText::Attach(
        theme::Body(*card, Placement::Fill({.left = 210, .bottom = 84, .right = theme::Margin, .top = 24})),
        page.textId);
    // The hint takes up 30 to 80 above the card's lower edge, just under the body text, which
    // stops at 84.
    LocalizedText::Attach(
        theme::Caption(*card, {.size = {662, 50}, .anchor = Anchor::BottomRight, .offset = {-theme::Margin, 30}}),
        "lobby_tutorial/tap");
    // Pages start unseen because the Hidden state has no tracks that would set their alpha.
    return spotlight->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0});
}

}  // namespace

Handle<HardTextLobbyTutorialView> BuildHardTextLobbyTutorial(Node& root) {
    // Added first, so it lies behind the pages. The dimmers take no raycasts, which leaves presses
    // to this clear image.
    const auto catcher = root.AddChild("Catcher");
    catcher->Add<FullWindow>();
    catcher->Add<Image>(Image::Options{.color = Color::Clear});

    // Only the library page hangs from this node, as it alone is moved level with the lobby. The
    // other two are anchored to the root's top and bottom.
    const auto topMask = root.AddChild("TopMask", {});
    const std::array pages{
        BuildPage(
            *topMask, "Library",
            {{.size = {960, 1190}, .offset = {0, LibraryCenterY}}, Anchor::Top, "piece", "lobby_tutorial/library"}),
        BuildPage(root, "Journey",
                  {{.size = {1020, 256}, .anchor = Anchor::Top, .offset = {0, -JourneySpotlightTop}},
                   Anchor::Bottom,
                   "flag",
                   "lobby_tutorial/journey"}),
        BuildPage(root, "Gallery",
                  {{.size = {940, 180}, .anchor = Anchor::Bottom, .offset = {0, 28}},
                   Anchor::Top,
                   "gallery",
                   "lobby_tutorial/gallery"})};

    // A state for each page, and a last one that shows none.
    Animator::Options animation{.states = {{.name = "Hidden"}}};
    // For toStep2, shown is 1, so page 1 fades to 1 and pages 0 and 2 to 0. For toClose, shown is
    // 3, which matches no page, so all of them fade out. Starting from the current alpha avoids a
    // jump when a fade is cut short.
    for (std::size_t shown = 0; const std::string trigger : HardTextLobbyTutorialView::Triggers) {
        AnimatorState& state = animation.states.emplace_back(AnimatorState{.name = trigger});
        for (std::size_t page = 0; page < pages.size(); ++page) {
            state.tracks.push_back(
                track::Alpha(pages.at(page), {{FadeTime, page == shown ? 1.0F : 0.0F}}).FromCurrent());
        }
        animation.transitions.push_back({.to = trigger, .trigger = trigger});
        ++shown;
    }
    return root.Add<HardTextLobbyTutorialView>(
        HardTextLobbyTutorialView::Parts{.animator = root.Add<Animator>(std::move(animation)), .topMaskRect = topMask});
}

}  // namespace quillon
