/*
 * Builds the puzzle card's node tree and hands its parts to the view that drives it. Order
 * matters, as later children are drawn over earlier ones: notices, pieces and selection frame
 * inside the picture, then shades and badges, and the reveal on top. The pieces are not built here
 * but by a template, which the card instantiates for each level. The size table made here is what
 * the card later searches to lay out its grid.
 */
#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Feature/Reveal/PuzzleItemImproveComponent.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

// The margin between the card's edge and the picture. The picture's inset, the grid's length and
// the reveal's border all use it, so that they line up.
constexpr float Mount = 24;
constexpr float PieceRadius = 22;
// Sets the length of the size table. A puzzle with more rows or columns than this finds no entry
// and gets cells of length 0.
constexpr int MostPiecesAcross = 12;
// Shared by both badges and the shade over them, so that one shade fits either.
constexpr Placement BadgePlace{.size = {310, 84}, .anchor = {{0, 1}, {0, 1}, {0, 0.5F}}, .offset = {56, -4}};

/// A number on a pill at the foot of a piece.
Handle<Text> AddPercentage(Node& piece, Color pill) {
    const auto node = piece.AddChild("Progress", {.size = {132, 60}, .anchor = Anchor::Bottom, .offset = {0, 22}});
    node->Add<Shape>(Shape::Options{.color = pill, .radius = Corners::Round, .raycastTarget = false});
    return node->Add<Text>(
        Text::Options{.font = std::string(theme::fonts::Numbers), .size = 38, .color = Ink, .wrap = false});
}

// The negative inset makes the ring larger than its parent by `outset` on each side. The radius
// grows by the same amount, which keeps the corners parallel: 22 + 14 = 36 for the selection's
// lining.
Handle<Shape> AddRing(Node& parent, const std::string& name, float outset, float width, Color color) {
    return parent.AddChild(name, Placement::Fill(Insets::All(-outset)))
        ->Add<Shape>(Shape::Options{.color = color,
                                    .radius = PieceRadius + outset,
                                    .borderWidth = width,
                                    .hollow = true,
                                    .raycastTarget = false});
}

// The veil and stroke hang from the image, so they follow it when the view resizes it to fit the
// sprite. The percentage hangs from the root, outside the veil's canvas group, and so does not
// fade with the veil.
Handle<LobbyLevelItemView> BuildLevelPiece(Node& root) {
    const auto image =
        root.AddChild("Image", {})->Add<Image>(Image::Options{.radius = PieceRadius, .raycastTarget = false});
    Node& veil =
        theme::Panel(image->GetNode(), Placement::Fill(), {"Veil", Paper.WithAlpha(0.6F), PieceRadius})->GetNode();
    // Anchored by fractions, so the disc scales with the piece: 0.63 - 0.37 = 0.26 of the veil, or
    // about 51 units on a picture 195 wide.
    const Anchor middle{.min = Vec2(0.37F), .max = Vec2(0.63F)};
    Node& disc = theme::Panel(veil, {.anchor = middle}, {"Disc", Card.WithAlpha(0.85F), Corners::Round})->GetNode();
    theme::Icon(disc, {.anchor = {.min = Vec2(0.2F), .max = Vec2(0.8F)}}, "piece", SoftInk);
    // Braced initialisers run in order, so the stroke joins the image after the veil and is drawn
    // over it.
    return root.Add<LobbyLevelItemView>(
        LobbyLevelItemView::Parts{.image = image,
                                  .completedStroke = AddRing(image->GetNode(), "Stroke", 0, 3, Ink.WithAlpha(0.14F)),
                                  .progressText = AddPercentage(root, Card),
                                  .uncompletedCanvasGroup = veil.Add<CanvasGroup>(),
                                  .itemCenter = image->GetNode().AddChild("Center", {})});
}

// The node is placed in the picture just as the grid is, which lets the frame take a piece's local
// position unchanged. The rings fill the frame and follow its size. The group starts at alpha 0,
// so nothing shows until a level is selected.
Handle<LobbyPuzzleSelectView> AddSelection(Node& picture) {
    const auto node = picture.AddChild("Selection");
    const auto frame = node->AddChild("Frame", {});
    AddRing(*frame, "Lining", 14, 24, Card);
    AddRing(*frame, "Ring", 9, 14, Gold);
    return node->Add<LobbyPuzzleSelectView>(
        LobbyPuzzleSelectView::Parts{.selectionCanvasGroup = node->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0}),
                                     .selectedLevelTransform = frame,
                                     .selectedLevelProgress = AddPercentage(*frame, Gold)});
}

// Returns the label, not the pill. BuildPuzzleCard finds the pill as the label's parent, so the
// label must stay its direct child.
Handle<Text> AddBadge(Node& card, const std::string& name, std::string_view icon, Color color) {
    const auto pill = theme::Panel(card, BadgePlace, {name, color, Corners::Round});
    pill->SetBorderColor(Card);
    pill->SetBorderWidth(6);
    theme::Icon(pill->GetNode(), {.size = Vec2(44), .anchor = Anchor::Left, .offset = {26, 0}}, icon);
    return theme::Label(pill->GetNode(), {.name = "Label", .font = theme::fonts::Display, .size = 40, .wrap = false},
                        Placement::Fill({.left = 74, .right = 26}));
}

/// Lets a card that is not in the middle sink into the paper.
Handle<Graphic> AddShade(Node& card, const Placement& placement, Corners radius) {
    return card.AddChild("Shade", placement)
        ->Add<Image>(Image::Options{
            .sprite = card.GetScene().Art().GetSprite("lobby/shade"), .radius = radius, .raycastTarget = false});
}

// Solves for pieces that fill the picture when `count` of them have gaps of `count` units between
// them. The length is 840 - 48 = 792, so 4 pieces get (792 - 12) / 4 = 195. Division rounds down:
// 5 pieces get 154 and leave 2 units over.
std::vector<CellSizeToSpacing> GridSizes() {
    constexpr auto Length = static_cast<int>(PuzzleCardSize - 2 * Mount);
    std::vector<CellSizeToSpacing> sizes;
    for (int count = 1; count <= MostPiecesAcross; ++count)
        sizes.push_back({count, (Length - count * (count - 1)) / count});
    return sizes;
}

}  // namespace

Handle<CarouselPuzzleItemView> BuildPuzzleCard(Node& root) {
    theme::Card(root, Placement::Fill());
    const auto picture = root.AddChild("Picture", Placement::Fill(Insets::All(Mount)));
    CarouselPuzzleItemView::Parts parts{.itemPrefab = Template(LobbyLevelItemView::Key, BuildLevelPiece),
                                        .cellSizeToSpacing = GridSizes()};

    // Both notices come before the grid, so the pieces can fade in over the loading one.
    parts.loadingNotice = theme::Panel(*picture, Placement::Fill(), {"Loading", Paper, PieceRadius})->GetNode();
    theme::Icon(*parts.loadingNotice, {.size = Vec2(96)}, "gallery", Edge);
    parts.failureNotice = theme::Panel(*picture, Placement::Fill(), {"Failed", Paper, PieceRadius})->GetNode();
    theme::Icon(*parts.failureNotice, {.size = Vec2(120), .offset = {0, 110}}, "no-connection", SoftInk);
    parts.failureLabel = theme::Body(*parts.failureNotice, {.size = {600, 200}, .offset = {0, -70}});

    const auto grid = picture->AddChild("Levels");
    parts.levelsContainer = grid->Add<CanvasGroup>();
    parts.gridLayoutGroup = grid->Add<GridLayout>();
    // Added after the grid so that the frame is drawn over the pieces it surrounds.
    parts.lobbyPuzzleSelectView = AddSelection(*picture);

    // Both sets shade the card; the badge, which overhangs it, has a shade of its own on top.
    parts.sideShadows = {AddShade(root, Placement::Fill(), theme::CardRadius)};
    parts.badgeSideShadows = {AddShade(root, Placement::Fill(), theme::CardRadius)};
    parts.newLabel = AddBadge(root, "New", "sparkle", Gold);
    parts.newBadgeContainer = parts.newLabel->GetNode().Parent();
    parts.limitedLabel = AddBadge(root, "Limited", "clock", Coral);
    parts.limitedBadgeContainer = parts.limitedLabel->GetNode().Parent();
    // Made after both badges, so that it lies over whichever is showing. It belongs only to the
    // badged set and is hidden with it.
    parts.badgeSideShadows.push_back(AddShade(root, BadgePlace, Corners::Round));

    parts.improveComponent = BuildPictureReveal(*root.AddChild("Improve"), {.border = Mount});
    return root.Add<CarouselPuzzleItemView>(std::move(parts));
}

}  // namespace quillon
