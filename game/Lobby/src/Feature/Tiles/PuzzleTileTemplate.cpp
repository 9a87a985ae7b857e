/*
 * Builds one puzzle tile as a tree of nodes and gives its view the handles it works with. The card
 * with the button lies at the bottom, then the frame with its mat and placeholder, then the
 * elements: picture window, progress, locks, marks and stars. The placeholder lives outside the
 * elements because the loading state fades those out while it shows the placeholder. The
 * animator's states are built on one shared pose, and their names must match the strings that
 * LobbyPuzzleItemView::AnimatorStateOf returns.
 */
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemView.h"
#include "game/Lobby/src/Feature/Tiles/PuzzleTileSize.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

constexpr float Mount = 22;
// 472 - 2 * 22 = 428, the edge of the square frame and of the window that lies over it.
constexpr float PictureEdge = PuzzleTileSize.x - 2 * Mount;
// Shared by the mat, the placeholder, the ring and both lock veils, so that their corners
// coincide.
constexpr float FrameRadius = 30;
constexpr float StarSize = 50;
// One star for each step up to 5, the highest difficulty that has colours of its own.
constexpr int StarCount = 5;
/// From the tile's bottom to the middle of the stars.
constexpr float StarsY = 45;

/// Darker at the foot, as if lit from above.
constexpr LobbyDifficultyColors Shaded(Color top, Color bottom) {
    return {.top = top, .bottom = bottom};
}

Handle<LobbyPuzzleItemDifficultyView> AddStars(Node& body) {
    // The row is 5 * (50 + 8) = 290 wide, a little more than the 282 that five stars and their
    // four gaps take. The pivot in the middle is what makes StarsY measure to the centre of the
    // stars.
    const auto row = body.AddChild("Difficulty", {.size = {StarCount * (StarSize + 8), StarSize},
                                                  .anchor = Anchor::Bottom,
                                                  .offset = {0, StarsY},
                                                  .pivot = Vec2(0.5F)});
    LobbyPuzzleItemDifficultyView::Parts parts{
        .veryEasyColors = Shaded(Color::Hex(0x7BD389), Color::Hex(0x2F9E5B)),
        .easyColors = Shaded(Color::Hex(0x5CC8BE), Teal),
        .normalColors = Shaded(Color::Hex(0xFFD56B), Color::Hex(0xF0A21C)),
        .littleHardColors = Shaded(Color::Hex(0xFFA07A), Color::Hex(0xE8603C)),
        .hardColors = Shaded(Color::Hex(0xE67BA8), Color::Hex(0xB03A6F)),
    };
    // Whatever the count, the stars that show stand in the middle.
    row->Add<RowLayout>(RowLayout::Options{.spacing = 8});
    // The order of this loop is the order in which the view lights the stars. Gold is only a
    // starting colour: Init recolours each star that it shows.
    for (int star = 0; star < StarCount; ++star) {
        parts.stars.push_back(theme::Icon(*row, {.size = Vec2(StarSize)}, "star", Gold));
    }
    // The view sits on the row itself, so hiding its own node for a difficulty of -1 hides all the
    // stars.
    return row->Add<LobbyPuzzleItemDifficultyView>(std::move(parts));
}

Handle<LobbyPuzzleItemProgressView> AddProgress(Node& frame) {
    const auto node =
        frame.AddChild("Progress", {.size = {PictureEdge - 40, 64}, .anchor = Anchor::Bottom, .offset = {0, 52}});
    theme::Panel(*node, Placement::Fill(), {"Pill", Card.WithAlpha(0.92F), Corners::Round});
    // The width is 428 - 170 = 258 and the offset 24 + 258 / 2 = 153. Both derive from the same
    // width, so the 170 has to change in both places.
    const auto track = theme::Panel(
        *node, {.size = {PictureEdge - 170, 16}, .anchor = Anchor::Left, .offset = {24 + (PictureEdge - 170) / 2, 0}},
        {"Track", Well, Corners::Round});
    // The view sets this image's fill amount, so the fill node itself keeps the full size of the
    // track.
    const auto fill = track->GetNode()
                          .AddChild("Fill", Placement::Fill())
                          ->Add<Image>(Image::Options{
                              .color = Teal, .radius = Corners::Round, .fill = Fill::FromLeft, .raycastTarget = false});
    const auto text = theme::Number(*node, {.size = {90, 60}, .anchor = Anchor::Right, .offset = {-58, 0}});
    text->SetFontSize(38);
    // The container is the node that carries the view, so ChangeState switches the view's own
    // node; the caller's handle still reaches it when it is off.
    return node->Add<LobbyPuzzleItemProgressView>(
        LobbyPuzzleItemProgressView::Parts{.progressBarContainer = node, .image = fill, .progressText = text});
}

Handle<LobbyPuzzleAdBadgeView> AddAdBadge(Node& frame) {
    const auto veil = frame.AddChild("AdLock", Placement::Fill());
    // Not a raycast target, so that the veil does not catch touches meant for the card's button
    // beneath it.
    veil->Add<Shape>(Shape::Options{.color = Ink.WithAlpha(0.55F), .radius = FrameRadius, .raycastTarget = false});
    const auto disc = theme::Panel(*veil, {.size = Vec2(150), .offset = {0, 20}}, {"Disc", Card, Corners::Round});
    theme::Icon(disc->GetNode(), {.size = Vec2(76)}, "video", Teal);
    const auto counter = theme::Badge(*veil, {.anchor = Anchor::Center, .offset = {0, -90}}, {.name = "Counter"});
    // The veil is both the container and the node of the view, so hiding the badge takes the veil,
    // the disc and the counter with it. The counter has a node of its own because it is also
    // hidden alone when one video is enough.
    return veil->Add<LobbyPuzzleAdBadgeView>(LobbyPuzzleAdBadgeView::Parts{
        .container = veil, .counterContainer = counter.node, .counterText = counter.label});
}

/// A round mark on the picture's corner. Tiles are made while scrolling, so they carry no words.
Handle<Node> AddMark(Node& parent, const std::string& name, std::string_view icon, Color color) {
    const auto mark = theme::Panel(parent, {.size = Vec2(92), .anchor = Anchor::TopLeft, .offset = {4, -4}},
                                   {name, color, Corners::Round});
    mark->SetBorderColor(Card);
    mark->SetBorderWidth(6);
    theme::Icon(mark->GetNode(), {.size = Vec2(50)}, icon);
    return mark->GetNode();
}

/// Every state sets what the others change, so that none inherits another's last pose.
std::vector<Track> Pose(const Handle<Node>& body, const Handle<CanvasGroup>& bodyGroup,
                        const Handle<CanvasGroup>& elements, const Handle<Image>& preview, const Handle<Node>& dummy,
                        const Handle<CanvasGroup>& lock, bool loading, bool locked) {
    // A single key at 0 s holds its value for the whole state. Loading gives the elements an alpha
    // of 0 and switches the placeholder on; locked gives the lock an alpha of 1.
    return {track::Scale(body, {{0s, 1}}),         track::Alpha(bodyGroup, {{0s, 1}}),
            track::Alpha(preview, {{0s, 1}}),      track::Alpha(elements, {{0s, loading ? 0.0F : 1.0F}}),
            track::Active(dummy, {{0s, loading}}), track::Alpha(lock, {{0s, locked ? 1.0F : 0.0F}})};
}

// Appends the extra tracks after the pose's, in the order given. Many of them drive a value that
// the pose also sets, and the states below count on the later track to prevail, so the extras must
// stay last.
template <class... Extra>
std::vector<Track> With(std::vector<Track> tracks, Extra... extra) {
    (tracks.push_back(std::move(extra)), ...);
    return tracks;
}

}  // namespace

// The order in which children are added matters, as later ones lie over earlier ones: the corners
// cover the picture's edges, and the locks cover the picture.
Handle<LobbyPuzzleItemView> BuildPuzzleTile(Node& root) {
    root.Place({.size = PuzzleTileSize});
    const auto body = root.AddChild("Body", Placement::Fill());
    // The states fade and scale the body, while the view's SetViewVisible uses a separate group on
    // the root. Hiding a tile and animating it therefore do not overwrite each other's alpha.
    const auto bodyGroup = body->Add<CanvasGroup>();
    const auto card = theme::Card(*body, Placement::Fill(), {.radius = 40});
    const auto button = card->Add<Button>();

    // Below the frame 540 - 22 - 428 = 90 remains, and StarsY puts the stars in the middle of it,
    // at 45. A change to the tile's height or to the mount shifts that balance.
    const auto frame =
        body->AddChild("Frame", {.size = Vec2(PictureEdge), .anchor = Anchor::Top, .offset = {0, -Mount}});
    const Handle<Node> subBg = theme::Panel(*frame, Placement::Fill(), {"Mat", Paper, FrameRadius})->GetNode();
    // The shape and its node are both kept: the loading state pulses the shape's alpha, and the
    // pose switches the node on and off.
    const auto dummyShape = theme::Panel(*frame, Placement::Fill(), {"Dummy", Well, FrameRadius});
    const Handle<Node> dummy = dummyShape->GetNode();
    theme::Icon(*dummy, {.size = Vec2(110)}, "gallery", Edge);

    const auto elements = body->AddChild("Elements", Placement::Fill());
    const auto elementsGroup = elements->Add<CanvasGroup>();
    // Takes over the frame's placement. This lines up with the mat because the elements fill the
    // body, the frame's parent.
    const auto window = elements->AddChild("Window", frame->GetPlacement());
    // Clips cropped pictures, which are set larger than the window: an edge of 479 against 428
    // loses about 25 on each side.
    window->Add<RectMask>();
    const auto preview = window->AddChild("Preview", {.size = Vec2(PictureEdge)})
                             ->Add<Image>(Image::Options{.keepAspect = true, .raycastTarget = false});
    // Rounds the mask's square corners off, in the card's own white.
    window->AddChild("Corners", Placement::Fill(Insets::All(-FrameRadius)))
        ->Add<Shape>(Shape::Options{.color = Card,
                                    .radius = 2 * FrameRadius,
                                    .borderWidth = FrameRadius,
                                    .hollow = true,
                                    .raycastTarget = false});
    const auto frameRing = window->AddChild("Ring", Placement::Fill());
    frameRing->Add<Shape>(Shape::Options{.color = Ink.WithAlpha(0.10F),
                                         .radius = FrameRadius,
                                         .borderWidth = 3,
                                         .hollow = true,
                                         .raycastTarget = false});

    const auto lockNode = window->AddChild("Lock", Placement::Fill());
    // Starts transparent, so that the tile does not look locked before a state has played; after
    // that the lock track of each state drives it.
    const auto lockGroup = lockNode->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0});
    lockNode->Add<Shape>(Shape::Options{.color = Ink.WithAlpha(0.5F), .radius = FrameRadius, .raycastTarget = false});
    const auto lockDisc = theme::Panel(*lockNode, {.size = Vec2(150)}, {"Disc", Card, Corners::Round});
    theme::Icon(lockDisc->GetNode(), {.size = Vec2(76)}, "lock", Ink);

    const auto progress = AddProgress(*window);
    // Added after the progress bar, so that its veil lies over the bar as well as the picture.
    const auto adBadge = AddAdBadge(*window);

    // A child of the elements and not of the window, so the mask does not clip it. It takes the
    // corner opposite the new and limited marks.
    const auto complete = theme::Panel(*elements, {.size = Vec2(92), .anchor = Anchor::TopRight, .offset = {-4, -4}},
                                       {"Complete", Teal, Corners::Round});
    complete->SetBorderColor(Card);
    complete->SetBorderWidth(6);
    theme::Icon(complete->GetNode(), {.size = Vec2(50)}, "check", Card);

    // One parent for both marks, so that ShowBadges can hide them together.
    const auto badges = elements->AddChild("Badges", Placement::Fill());
    const auto newIcon = AddMark(*badges, "New", "sparkle", Gold);
    const auto limitedIcon = AddMark(*badges, "Limited", "clock", Coral);

    const auto stars = AddStars(*elements);
    // A canvas on the stars' own node lets SetDifficultyCanvasSortingOrder change the order of the
    // stars without moving the rest of the tile.
    const auto difficultyCanvas = stars->GetNode().Add<Canvas>();

    const auto idPill =
        theme::Panel(*window, {.size = {PictureEdge - 40, 56}, .anchor = Anchor::Top, .offset = {0, -16}},
                     {"PuzzleId", Ink.WithAlpha(0.8F), Corners::Round});
    // Must stay a direct child of the pill, because ShowDebugPuzzleName reaches the pill as the
    // text's parent.
    const auto idText = theme::Label(
        idPill->GetNode(), {.name = "Id", .font = theme::fonts::Small, .size = 34, .color = Card, .wrap = false},
        Placement::Fill(Insets::Symmetric(16, 0)));
    idPill->GetNode().SetActive(false);

    // Captures by reference, so it may be used only while this function runs. The tracks it
    // returns are built at once.
    const auto pose = [&](bool loading, bool locked) {
        return Pose(body, bodyGroup, elementsGroup, preview, dummy, lockGroup, loading, locked);
    };
    // First, so that a tile that comes out of the pool lets its picture in softly.
    const AnimatorState idle{.name = "idle",
                             .tracks = With(pose(false, false), track::Alpha(preview, {{0s, 0}, {0.25s, 1}}))};
    // The placeholder dims from 1 to 0.55 and comes back within 1.2 s. The first and last keys are
    // equal, so the loop has no jump.
    const AnimatorState loading{
        .name = "loading",
        .tracks = With(pose(true, false),
                       track::Alpha(dummyShape, {{0s, 1}, {0.6s, 0.55F, Ease::InOutSine}, {1.2s, 1, Ease::InOutSine}})),
        .loop = true};
    // The body grows from 0.8 and overshoots slightly before it settles at 0.35 s; the fade is
    // over earlier, at 0.2 s.
    const AnimatorState intro{
        .name = "intro",
        .tracks = With(pose(false, false), track::Scale(body, {{0s, 0.8F}, {0.35s, 1, Ease::OutBack}}),
                       track::Alpha(bodyGroup, {{0s, 0}, {0.2s, 1}}))};
    // Ends with the body transparent and at 0.88 of its size. The pose at the start of the other
    // states is what brings it back.
    const AnimatorState outro{
        .name = "outro",
        .tracks = With(pose(false, false), track::Scale(body, {{0s, 1}, {0.25s, 0.88F, Ease::InQuad}}),
                       track::Alpha(bodyGroup, {{0s, 1}, {0.25s, 0}}))};
    // The same motion as the intro, but on the locked pose, so that the lock is there from the
    // first frame.
    const AnimatorState lockedIntro{
        .name = "locked-intro",
        .tracks = With(pose(false, true), track::Scale(body, {{0s, 0.8F}, {0.35s, 1, Ease::OutBack}}),
                       track::Alpha(bodyGroup, {{0s, 0}, {0.2s, 1}}))};
    const AnimatorState lockedIdle{.name = "locked-idle", .tracks = pose(false, true)};
    // Built on the unlocked pose, so the lock's own track has to hold it at 1 for the first 0.15 s
    // while the disc swells to 1.2. Both then vanish by 0.45 s, and the body's bump to 1.06
    // settles at 0.65 s, which ends the state.
    const AnimatorState unlocking{
        .name = "unlocking",
        .tracks = With(pose(false, false), track::Alpha(lockGroup, {{0s, 1}, {0.15s, 1}, {0.45s, 0, Ease::InQuad}}),
                       track::Scale(lockDisc->GetNode(), {{0s, 1}, {0.15s, 1.2F, Ease::OutQuad}, {0.45s, 0.6F}}),
                       track::Scale(body, {{0s, 1}, {0.3s, 1}, {0.45s, 1.06F, Ease::OutQuad}, {0.65s, 1}}))};
    // Scales the New mark from nothing past its full size and back to 1. It does not activate the
    // mark, so the pop is seen only if ShowBadges has switched the mark on.
    const AnimatorState newLabelPop{
        .name = "new-label",
        .tracks = With(pose(false, false),
                       track::Scale(newIcon, {{0s, 0}, {0.3s, 1.15F, Ease::OutQuad}, {0.45s, 1, Ease::InOutSine}}))};
    const auto animator = root.Add<Animator>(
        Animator::Options{.states = {idle, loading, intro, outro, lockedIntro, lockedIdle, unlocking, newLabelPop}});

    // Whole pictures get an edge of 428. Cropped ones get 428 * 1.12 = 479.36, which the cast cuts
    // to 479.
    return root.Add<LobbyPuzzleItemView>(
        LobbyPuzzleItemView::Parts{.mainCanvasGroup = root.Add<CanvasGroup>(),
                                   .elementsGroup = elements,
                                   .subBg = subBg,
                                   .dummy = dummy,
                                   .preview = preview,
                                   .imageFullSize = static_cast<int>(PictureEdge),
                                   .imageCroppedSize = static_cast<int>(PictureEdge * 1.12F),
                                   .button = button,
                                   .badgesContainer = badges,
                                   .newIconContainer = newIcon,
                                   .limitedIconContainer = limitedIcon,
                                   .adBadge = adBadge,
                                   .completeIcon = complete->GetNode(),
                                   .difficultyView = stars,
                                   .progressView = progress,
                                   .animator = animator,
                                   .difficultyCanvas = difficultyCanvas,
                                   .puzzleIdText = idText});
}

}  // namespace quillon
