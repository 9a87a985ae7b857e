/*
 * Builds the gallery's node tree in code. A paper-coloured sheet holds the header, a masked window
 * with the puzzle grid and its two fades, and the notice for an empty gallery. The helpers return
 * handles to the pieces that change later, and BuildLobbyGallery() passes these to the view it
 * adds to the root. The view then decides which of grid and notice is active.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/RectMask.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelView.h"
#include "game/Lobby/src/Feature/Gallery/LobbyGalleryView.h"
#include "game/Lobby/src/Feature/Library/LobbyHeader.h"
#include "game/Lobby/src/Feature/Tiles/PuzzleTileSize.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

/// Room above the first line and below the last, for the tiles' shadows and the fades.
constexpr float GridPadding = 36;
// With a GridPadding of 36, each fade reaches 24 units beyond the padding.
constexpr float FadeHeight = 60;

Handle<SettingsButtonHolder> AddHeader(Node& sheet) {
    // The width is relative to the stretched top edge: -2 * Margin leaves one margin free on each
    // side.
    const auto header =
        sheet.AddChild("Header", {.size = {-2 * theme::Margin, LobbyHeader::Height}, .anchor = Anchor::TopEdge});
    // The inset keeps the text clear of the settings button on the left. It is the same on the
    // right, so the title stays centred.
    const auto title = theme::Title(*header, Placement::Fill(Insets::Symmetric(theme::LeastTapSize + theme::Gap, 0)));
    LocalizedText::Attach(title, LocalizationKeys::MyGallery);
    const auto settings =
        theme::IconButton(*header, {.anchor = Anchor::Left}, {.name = "Settings", .icon = "settings"});
    // The view subscribes to this holder and passes its clicks on to the presenter.
    return header->Add<SettingsButtonHolder>(settings.button);
}

/// Softens the grid's cut edge into the paper.
void AddFade(Node& window, bool top) {
    // Both fades run from solid paper at the window's edge to transparent towards its middle, so
    // the top one has its colours the other way round from the bottom one. They lie over the grid
    // and take no raycasts, which leaves the tiles and scrolling beneath them reachable.
    window
        .AddChild(top ? "FadeTop" : "FadeBottom",
                  {.size = {0, FadeHeight}, .anchor = top ? Anchor::TopEdge : Anchor::BottomEdge})
        ->Add<Shape>(Shape::Options{.color = top ? Paper : Paper.WithAlpha(0),
                                    .bottomColor = top ? Paper.WithAlpha(0) : Paper,
                                    .raycastTarget = false});
}

/// What the gallery shows until a picture is finished.
Handle<Text> AddEmptyNotice(Node& parent, Handle<Node>& notice) {
    // Two results leave this function: the card through the notice parameter, for showing and
    // hiding, and the body text as the return value, for changing its words.
    notice = theme::Card(parent, {.size = {860, 900}, .offset = {0, 40}}, {.name = "CompletedInfo"});
    Node& halo =
        theme::Panel(*notice, {.size = Vec2(420), .offset = {0, 150}}, {"Halo", Paper, Corners::Round})->GetNode();
    // An empty frame, waiting for its picture.
    Node& frame = theme::Panel(halo, {.size = {250, 290}, .offset = {0, 0}}, {"Frame", Card, 26})->GetNode();
    frame.Get<Shape>()->SetBorderWidth(14);
    frame.Get<Shape>()->SetBorderColor(Gold);
    theme::Icon(frame, {.size = Vec2(120)}, "gallery", Edge);
    // The halo is 420 wide, a radius of 210. This icon's offset of (-232, 130) is about 266 from
    // the centre, so it floats just outside the circle, as do the three below.
    theme::Icon(halo, {.size = Vec2(76), .offset = {-232, 130}}, "sparkle", Gold);
    theme::Icon(halo, {.size = Vec2(50), .offset = {-262, -96}}, "sparkle", Teal);
    theme::Icon(halo, {.size = Vec2(56), .offset = {236, 170}}, "star", Coral);
    theme::Icon(halo, {.size = Vec2(66), .offset = {262, -60}}, "sparkle", Gold);
    const auto heading = theme::Heading(*notice, {.size = {740, 90}, .offset = {0, -150}});
    LocalizedText::Attach(heading, "gallery_popup/empty_title");
    const auto text = theme::Body(*notice, {.size = {740, 200}, .offset = {0, -290}});
    text->SetColor(SoftInk);
    LocalizedText::Attach(text, "gallery_popup/completed_info");
    // The card grows from 0.9 to full size in 0.4 s; OutBack carries it slightly past 1 before it
    // settles.
    notice->Add<Animator>(Animator::Options{
        .states = {{.name = "Appear", .tracks = {track::Scale(notice, {{0s, 0.9F}, {0.4s, 1, Ease::OutBack}})}}}});
    return text;
}

}  // namespace

Handle<LobbyGalleryView> BuildLobbyGallery(Node& root) {
    // Over the library's header, in its place, and under its journey bar; clear of the bottom panel, whose tabs stay in
    // reach.
    const auto sheet =
        root.AddChild("Sheet", Placement::Fill({.bottom = LobbyBottomPanelView::Height, .top = LobbyHeader::Top}));
    sheet->Add<Shape>(Shape::Options{.color = Paper});
    // Lets the Appear animation fade the whole sheet through a single alpha.
    const auto sheetGroup = sheet->Add<CanvasGroup>();
    const auto holder = AddHeader(*sheet);

    // Starts below the header and also below the icons that hang out of it, so the grid does not
    // slide under them.
    const auto window =
        sheet->AddChild("Window", Placement::Fill({.top = LobbyHeader::Height + LobbyHeader::IconOverhang}));
    // Cuts off the tiles that scroll beyond the window.
    window->Add<RectMask>();
    // Fully transparent, so it adds nothing to see. Unlike the fades, it does not switch
    // raycastTarget off.
    window->Add<Shape>(Shape::Options{.color = Paper.WithAlpha(0)});
    const auto grid = BuildPuzzleGrid(*window, GridPadding);
    // Added after the grid, so that the fades are drawn over the tiles.
    AddFade(*window, true);
    AddFade(*window, false);

    Handle<Node> notice;
    // The notice fills the same area as the window but is its sibling, so neither the mask nor the
    // window's slide affects it.
    const auto infoText = AddEmptyNotice(*sheet->AddChild("Info", window->GetPlacement()), notice);

    // The track takes absolute positions, so the resting place is read first. The window starts 60
    // units below it and rises in 0.3 s, while the sheet is fully opaque after 0.18 s.
    const float windowY = window->AnchoredPosition().y;
    sheet->Add<Animator>(Animator::Options{
        .states = {{.name = "Appear",
                    .tracks = {track::Alpha(sheetGroup, {{0s, 0}, {0.18s, 1, Ease::OutQuad}}),
                               track::Y(window, {{0s, windowY - 60}, {0.3s, windowY, Ease::OutCubic}})}}}});
    // Comes last, as the view needs the handles of everything built above.
    return root.Add<LobbyGalleryView>(LobbyGalleryView::Parts{.completedContainer = grid,
                                                              .completedInfo = notice,
                                                              .completedInfoText = infoText,
                                                              .settingsButtonHolder = holder});
}

}  // namespace quillon
