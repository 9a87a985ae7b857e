
/*
 * Builds the journey bar's node tree: a card, a clipped viewport inside it, and a strip that
 * starts empty and is filled by the view at run time. The line, the two kinds of stop and the
 * marker are handed over as templates, each with a builder that dresses a bare root. The builders
 * share one bar height and one rise above the middle, so that lines, stops and marker meet on a
 * single axis whatever their own size.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

/// The middle of the line and of every stop, above the middle of the bar; the numbers stand below.
constexpr float Rise = 18;
constexpr float DotSize = 60;
constexpr float RewardSize = 120;
// Larger than a dot, which it covers with 18 to spare on each side, and smaller than a reward,
// which still shows 12 around it.
constexpr float MarkerSize = 96;
// Together with the strip's spacing of 8 this sets the pace: from the middle of one dot to the
// middle of the next is 30 + 8 + 76 + 8 + 30 = 152.
constexpr float LineLength = 76;
// Leaves room for what has been passed: with dots 152 apart, the one before the active stop stands
// at 236 - 152 = 84 and is still in view.
constexpr float ActiveX = 236;

constexpr theme::TextStyle LevelStyle{.name = "Level", .font = theme::fonts::Numbers, .size = 40, .wrap = false};

Placement Square(float size, Vec2 offset = {}) {
    return {.size = Vec2(size), .offset = offset};
}

/// A rounded patch with a rim.
Node& Plate(Node& parent, const Placement& placement, const theme::PanelOptions& options, Color rim, float rimWidth) {
    const auto plate = theme::Panel(parent, placement, options);
    plate->SetBorderColor(rim);
    plate->SetBorderWidth(rimWidth);
    return plate->GetNode();
}

/// Sizes an item's root, whose pivot is on the line, and gives it its number.
Handle<Text> Stop(Node& root, float width) {
    // With a rise of 18 and a height of 220 the pivot is at about 0.58, or 128 units from the
    // bottom. The item's position is thus a point on the line, which the view copies to put the
    // marker there.
    root.Place({.size = {width, LobbyProgressBarView::Height},
                .pivot = Vec2(0.5F, 0.5F + Rise / LobbyProgressBarView::Height)});
    return theme::Label(root, LevelStyle, {.size = {130, 54}, .anchor = Anchor::Bottom, .offset = {0, 10}});
}

// The label's middle is 120 / 2 - 8 = 52 to the right of the puzzle's and as far above it, so a
// label of 48 reaches to 76 and stands out 16 past the edge at 60.
Handle<Node> CornerLabel(Node& parent, const std::string& name, std::string_view icon, Color color) {
    Node& label = Plate(parent, Square(48, Vec2(RewardSize / 2 - 8)), {name, color, Corners::Round}, Card, 4);
    theme::Icon(label, Square(30), icon);
    return label;
}

Handle<LobbyProgressBarDummyView> BuildLine(Node& root) {
    root.Place({.size = {LineLength, LobbyProgressBarView::Height}});
    // The root is as high as a stop's although the track is only 14, so the same offset from the
    // middle brings both to the same level.
    Node& track =
        theme::Panel(root, {.size = {LineLength, 14}, .offset = {0, Rise}}, {"Track", Well, Corners::Round})->GetNode();
    const auto fill = track.AddChild("Fill");
    fill->Add<Shape>(Shape::Options{.color = Teal, .radius = Corners::Round, .raycastTarget = false});
    // The slider only displays an amount: it is not interactable and its fill ignores touches.
    return root.Add<LobbyProgressBarDummyView>(track.Add<Slider>(Slider::Options{.fill = fill, .interactable = false}));
}

Handle<LobbyProgressBarCheckpointView> BuildCheckpoint(Node& root) {
    const auto level = Stop(root, DotSize);
    Node& ahead = Plate(root, Square(DotSize, {0, Rise}), {"Ahead", Paper, Corners::Round}, Edge, 8);
    // Lies exactly over the patch for a stop still ahead; the view gets a handle to each of the
    // two looks.
    Node& passed = theme::Panel(root, Square(DotSize, {0, Rise}), {"Passed", Teal, Corners::Round})->GetNode();
    theme::Icon(passed, Square(38), "check", Card);
    return root.Add<LobbyProgressBarCheckpointView>(
        LobbyProgressBarCheckpointView::Parts{.levelText = level, .item = ahead, .itemActive = passed});
}

Handle<LobbyProgressBarRewardCheckpointView> BuildRewardCheckpoint(Node& root) {
    const auto level = Stop(root, RewardSize);
    const Placement place = Square(RewardSize, {0, Rise});
    const auto gift = theme::Picture(root, place, "lobby/gift");
    gift->GetNode().SetName("Gift");

    Node& puzzle = Plate(root, place, {"Puzzle", Paper, 28}, Gold, 6);
    const auto placeholder = theme::Icon(puzzle, Square(60), "piece", Edge);
    // Added after the placeholder, so that a picture covers it. 120 - 24 = 96 leaves 12 on each
    // side, which keeps it clear of the rim of 6.
    const auto thumbnail = puzzle.AddChild("Thumbnail", Square(RewardSize - 24))
                               ->Add<Image>(Image::Options{.keepAspect = true, .radius = 16, .raycastTarget = false});
    // Braces are evaluated from left to right, so the corner labels are created here, after the
    // thumbnail, and lie over it.
    return root.Add<LobbyProgressBarRewardCheckpointView>(
        LobbyProgressBarRewardCheckpointView::Parts{.levelText = level,
                                                    .labelNew = CornerLabel(puzzle, "New", "sparkle", Gold),
                                                    .labelLimited = CornerLabel(puzzle, "Limited", "clock", Coral),
                                                    .puzzleGroup = puzzle,
                                                    .giftImage = gift->GetNode(),
                                                    .puzzleImage = thumbnail,
                                                    .placeholder = placeholder->GetNode()});
}

Handle<CanvasGroup> BuildMarker(Node& root) {
    root.Place({.size = Vec2(MarkerSize), .anchor = Anchor::Left, .pivot = Vec2(0.5F)});
    // The marker lives in the strip among the stops. The row has to pass it over, or it would take
    // a place of its own, push the stops along and lose the position that the view gives it.
    root.Add<LayoutElement>(LayoutElement::Options{.ignored = true});
    theme::Panel(root, Square(MarkerSize + 10), {"Glow", Gold.WithAlpha(0.7F), Corners::Round})->SetSoftness(16);
    theme::Icon(Plate(root, Placement::Fill(), {"Disc", Teal, Corners::Round}, Card, 7), Square(54), "flag", Card);
    // Lets the view fade glow, disc and flag as one.
    return root.Add<CanvasGroup>();
}

/// Lets the strip melt into the card instead of being cut off.
void FadeEnds(Node& viewport) {
    constexpr float Width = 56;
    constexpr float Height = LobbyProgressBarView::Height - 8;
    for (const float side : {0.0F, 1.0F}) {
        // The shape shades from top to bottom, so each fade is made 212 wide and 56 high and then
        // turned a quarter. The pivot keeps its top edge on the viewport's side: full card colour
        // there, and clear 56 units further in.
        const auto fade = viewport.AddChild(
            "Fade", {.size = {Height, Width}, .anchor = Anchor::At({side, 0.5F}), .pivot = Vec2(0.5F, 1)});
        fade->SetRotation(side == 0 ? 90 : -90);
        fade->Add<Shape>(Shape::Options{.color = Card, .bottomColor = Card.WithAlpha(0), .raycastTarget = false});
    }
}

}  // namespace

Handle<LobbyProgressBarView> BuildLobbyProgressBar(Node& root) {
    const auto card = theme::Card(root, Placement::Fill());
    const auto viewport = card->AddChild("Viewport", Placement::Fill(Insets::Symmetric(theme::Gap, 0)));
    viewport->Add<RectMask>();
    const auto strip = viewport->AddChild("Strip", {.size = {0, LobbyProgressBarView::Height}, .anchor = Anchor::Left});
    strip->Add<RowLayout>(RowLayout::Options{.spacing = 8, .align = Align::Left});
    const auto activePosition = viewport->AddChild("ActivePosition", {.anchor = Anchor::Left, .offset = {ActiveX, 0}});
    // Has to come after the strip, so that the fades lie over the stops.
    FadeEnds(*viewport);
    return root.Add<LobbyProgressBarView>(
        LobbyProgressBarView::Parts{.line = Template("Line", BuildLine),
                                    .checkpointView = Template("Checkpoint", BuildCheckpoint),
                                    .rewardCheckpointView = Template("Reward", BuildRewardCheckpoint),
                                    .activeCheckpointPrefab = Template("Marker", BuildMarker),
                                    .itemsContainer = strip,
                                    .activeCheckpointPosition = activePosition});
}

}  // namespace quillon
