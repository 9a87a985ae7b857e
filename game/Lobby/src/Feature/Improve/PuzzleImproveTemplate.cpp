/*
 * Builds the popup in which a pixelated picture is painted over with its final version, and the
 * level strip below it. BuildPuzzleImprovePopup creates the nodes in one pass and notes in a Stage
 * the handles that the clips move. Motion turns that Stage into the animator's four states, which
 * run from Open through Idle and the painting to the finish. The clips hand values over to each
 * other, so their keys and timings depend on one another.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/ShineEffect.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/AudioModule/src/Infrastructure/ButtonTapSoundComponent.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/Improve/LevelProgressView.h"
#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImproveView.h"
#include "game/Lobby/src/Feature/Improve/ProgressItemRewardView.h"
#include "game/Lobby/src/Feature/Reveal/RevealEffects.h"
#include "game/Lobby/src/Feature/Reveal/RevealParts.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;
using View = LobbyPuzzleImproveView;

constexpr float PictureSize = 820;
constexpr float Mount = 24;
constexpr float PictureRadius = 22;
// The strip's place is worked out from this too, so raising the picture takes the strip along; the
// stars and buttons hang from the bottom edge and stay.
constexpr float PictureLift = 90;
constexpr Vec2 StripSize{720, 36};
constexpr int Stars = 5;
/// Above the popup layer, below the top one.
constexpr int HandSortOrder = 560;

// The painting lasts as long as the harp's run in the improvement's sound.
constexpr Seconds PaintStart = 0.1s;
constexpr Seconds PaintEnd = 1.6s;
// Has to outlast the last key of the finishing clip, at ButtonIn + 0.4 s = 1.25 s.
constexpr Seconds FinLength = 1.7s;
// Counted from the start of the finishing clip, so the button comes no sooner than 1.6 + 0.85 =
// 2.45 s after the painting began.
constexpr Seconds ButtonIn = 0.85s;

Track Interactable(const Handle<CanvasGroup>& group, bool interactable) {
    return {group, Keyframes<bool>{{0s, interactable}}, &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable};
}

// The effect has Play and Stop in place of a setter, so the lambda maps the track's bool onto
// them. The false key at 0 keeps the shine still until its time.
Track ShineAt(const Handle<ShineEffect>& shine, Seconds time) {
    const auto play = [](ShineEffect& effect, bool on) { on ? effect.Play() : effect.Stop(); };
    return {shine, Keyframes<bool>{{0s, false}, {time, true}}, &ShineEffect::IsPlaying, play};
}

/// What the clip of each state moves.
struct Stage {
    Handle<CanvasGroup> group;
    Handle<Node> mount;
    Handle<CanvasGroup> before;
    Handle<Button> improve;
    Handle<Shape> glow;
    RevealLight light;
    // Uncovers the final picture during the painting, then gives way to `painted`.
    Handle<PaintWave> wave;
    Handle<Image> painted;
    Handle<Shape> flash;
    Handle<ShineEffect> shine;
    Handle<ConfettiBurst> confetti;
    std::vector<Track> brush;
    Handle<Node> title;
    Handle<Node> complete;
    Handle<Node> continueButton;
    Handle<CanvasGroup> continueGroup;
    Handle<CanvasGroup> proposals;
};

// Follows some handles while it builds the tracks, such as `improve`, `wave` and `confetti`, so
// the Stage must be complete before the call.
Animator::Options Motion(const Stage& stage) {
    AnimatorState open{.name = "Open",
                       .tracks = {track::Alpha(stage.group, {{0s, 0}, {0.25s, 1, Ease::OutQuad}}),
                                  track::Scale(stage.mount, {{0s, 0.86F}, {0.45s, 1, Ease::OutBack}}),
                                  track::Alpha(stage.light.group, {{0s, 0}})}};
    // Both tracks end at 2.4 s on the values they start with, 1 and 0.45, so the loop has no jump.
    // The button swells and settles within 1.4 s, then rests for a second.
    const AnimatorState idle{
        .name = "Idle",
        .tracks = {track::Scale(stage.improve->GetNode(),
                                {{0s, 1}, {0.7s, 1.05F, Ease::InOutSine}, {1.4s, 1, Ease::InOutSine}, {2.4s, 1}}),
                   track::Alpha(Handle<Graphic>(stage.glow),
                                {{0s, 0.45F}, {1.2s, 1, Ease::InOutSine}, {2.4s, 0.45F, Ease::InOutSine}})},
        .loop = true};

    // Improve can be tapped before Open has ended, with the stage half faded in and the mount
    // still small. FromCurrent picks both up where they are and brings them to 1 in 0.2 s. The
    // `before` group stops taking input at 0, so a second tap cannot land while it fades. The
    // flash stays dark until 1.52 s, then climbs to 0.55 at 1.6 s to cover the swap of images that
    // opens the next clip.
    AnimatorState paint{
        .name = "start",
        .tracks = {track::Alpha(stage.group, {{0.2s, 1}}).FromCurrent(),
                   track::Alpha(stage.before, {{0s, 1}, {0.3s, 0, Ease::InQuad}}), Interactable(stage.before, false),
                   stage.wave->Between(PaintStart, PaintEnd), track::Active(stage.wave->GetNode(), {{0s, true}}),
                   track::Active(stage.painted->GetNode(), {{0s, false}}),
                   track::Alpha(Handle<Graphic>(stage.flash), {{0s, 0}, {PaintEnd - 0.08s, 0}, {PaintEnd, 0.55F}}),
                   track::Scale(stage.mount, {{0.2s, 1}, {PaintEnd - 0.05s, 1.04F, Ease::InOutSine}}).FromCurrent(),
                   track::Alpha(stage.light.group, {{0s, 0}, {PaintEnd, 0.3F}})},
        .events = {{.time = PaintEnd, .name = View::StepOneEvent}},
        .length = PaintEnd};
    std::ranges::copy(stage.brush, std::back_inserter(paint.tracks));

    // At 0 the finished image replaces the wave while the flash is at its brightest. The flash at
    // 0.55, the mount at 1.04 and the light at 0.3 continue from the last keys of the painting
    // clip; change one side alone and the picture jumps. StepTwoEvent fires as the button is
    // switched on at 0.85 s, when it is still transparent and needs 0.3 s more to fade in.
    const AnimatorState finish{
        .name = View::ImproveAnimationName,
        .tracks = {track::Active(stage.wave->GetNode(), {{0s, false}}),
                   track::Active(stage.painted->GetNode(), {{0s, true}}),
                   track::Alpha(Handle<Graphic>(stage.flash), {{0s, 0.55F}, {0.35s, 0}}),
                   track::Scale(stage.mount, {{0s, 1.04F}, {0.45s, 1.1F, Ease::OutBack}, {FinLength, 1.08F}}),
                   track::Alpha(stage.light.group, {{0s, 0.3F}, {0.2s, 1}}),
                   track::Scale(stage.light.rays, {{0s, 0.4F}, {0.6s, 1, Ease::OutCubic}}),
                   track::Rotation(stage.light.rays, {{0s, 0}, {FinLength, -24, Ease::OutSine}}),
                   ShineAt(stage.shine, 0.5s), stage.confetti->Between(0s, FinLength),
                   track::Active(stage.title, {{0s, false}}), track::Active(stage.complete, {{0s, true}}),
                   track::Scale(stage.complete, {{0.1s, 0}, {0.55s, 1, Ease::OutBack}}),
                   track::Active(stage.continueButton, {{0s, false}, {ButtonIn, true}}),
                   track::Alpha(stage.continueGroup, {{ButtonIn, 0}, {ButtonIn + 0.3s, 1, Ease::OutQuad}}),
                   track::Scale(stage.continueButton, {{ButtonIn, 0.7F}, {ButtonIn + 0.4s, 1, Ease::OutBack}}),
                   track::Alpha(stage.proposals, {{ButtonIn, 0}, {ButtonIn + 0.4s, 1}})},
        .events = {{.time = ButtonIn, .name = View::StepTwoEvent}},
        .length = FinLength};

    // The painting can start from Open as well as from Idle, so a quick tap is not lost. Leaving
    // `start` takes one of two triggers and the end of the clip, so the finish does not cut in
    // before 1.6 s. No transition leads out of the finishing state.
    return {
        .states = {std::move(open), idle, std::move(paint), finish},
        .transitions = {
            {.from = "Open", .to = "Idle", .atEnd = true},
            {.from = "Open", .to = "start", .trigger = View::ImproveTriggerName},
            {.from = "Idle", .to = "start", .trigger = View::ImproveTriggerName},
            {.from = "start", .to = View::ImproveAnimationName, .trigger = View::ShowBtnTrigger, .atEnd = true},
            {.from = "start", .to = View::ImproveAnimationName, .trigger = View::ShowPuzzlesTrigger, .atEnd = true}}};
}

// Puts either a check icon or an amount label on a disc. A tick leaves `amount` empty, and
// SetAmount then does nothing. The canvas group begins at alpha 0, so a new badge is hidden until
// SetShown or PunchIn raises it.
Handle<ProgressItemRewardView> AddBadge(Node& segment, const std::string& name, const Placement& placement, Color color,
                                        bool tick) {
    const auto node = segment.AddChild(name, placement);
    const auto disc = node->Add<Shape>(Shape::Options{
        .color = color, .radius = Corners::Round, .borderWidth = 5, .borderColor = Card, .raycastTarget = false});
    Handle<Text> amount;
    if (tick) {
        theme::Icon(*node, {.anchor = {.min = Vec2(0.22F), .max = Vec2(0.78F)}}, "check", Card);
    } else {
        amount = theme::Label(*node, {.name = "Amount", .font = theme::fonts::Numbers, .size = 34, .wrap = false},
                              Placement::Fill(Insets::Symmetric(10, 0)));
    }
    (void)disc;
    return node->Add<ProgressItemRewardView>(ProgressItemRewardView::Parts{
        .rect = node, .canvasGroup = node->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0}), .amountText = amount});
}

// Both fills cover the whole segment. Their radius and color are left open here, because a
// segment's look depends on its place in the strip.
Handle<LevelProgressItem> BuildLevelProgressItem(Node& root) {
    const auto unfilled =
        root.AddChild("Unfilled", Placement::Fill())->Add<Shape>(Shape::Options{.raycastTarget = false});
    const auto filled = root.AddChild("Filled", Placement::Fill())->Add<Shape>(Shape::Options{.raycastTarget = false});
    constexpr Vec2 Tick(68);
    return root.Add<LevelProgressItem>(LevelProgressItem::Parts{
        .unfilledImage = unfilled,
        .filledImage = filled,
        .receivedTick = AddBadge(root, "Received", {.size = Tick}, Gold, true),
        .unreceivedTickCenter = AddBadge(root, "Reward", {.size = {104, 60}}, Card, false),
        .unreceivedTickSide = AddBadge(root, "RewardAtEnd",
                                       {.size = {104, 60}, .anchor = Anchor::Right, .offset = {-36, 0}}, Card, false)});
}

Handle<Node> AddDifficulty(Node& stage) {
    // Between the level strip and the buttons.
    const auto row =
        stage.AddChild("Difficulty", {.size = {Stars * 76, 64}, .anchor = Anchor::Bottom, .offset = {0, 434}});
    // Five stars of 64 and four gaps of 12 take 368 of the row's 380 units.
    row->Add<RowLayout>(RowLayout::Options{.spacing = 12});
    for (int star = 0; star < Stars; ++star) theme::Icon(*row, {.size = Vec2(64)}, "star", Gold);
    return row;
}

// The popup's two titles get the same box, 250 units below the top edge; the finishing clip turns
// one off at the moment it turns the other on.
Handle<Text> AddTitle(Node& stage, const std::string& name, const char* textId, Color color) {
    const auto title = theme::Label(stage, {.name = "Title", .font = theme::fonts::Display, .size = 72, .color = color},
                                    {.size = {960, 200}, .anchor = Anchor::Top, .offset = {0, -250}});
    title->GetNode().SetName(name);
    LocalizedText::Attach(title, textId);
    return title;
}

}  // namespace

// Makes no segments itself: the view receives a template for them and the row they go into. The
// segments stretch to fill that row, so their width follows from their number.
Handle<LevelProgressView> BuildLevelProgress(Node& root) {
    const auto content = root.AddChild("Content", Placement::Fill());
    content->Add<RowLayout>(RowLayout::Options{.spacing = 8, .width = ChildSize::Fill, .height = ChildSize::Fill});
    return root.Add<LevelProgressView>(
        LevelProgressView::Parts{.progressItemPrefab = Template(LevelProgressItem::Key, BuildLevelProgressItem),
                                 .content = content,
                                 .canvasGroup = root.Add<CanvasGroup>()});
}

Handle<LobbyPuzzleImproveView> BuildPuzzleImprovePopup(Node& root) {
    using namespace LocalizationKeys;
    const auto background = root.AddChild("Background");
    background->Add<FullWindow>();
    background->Add<Image>(Image::Options{.color = Dimmer.WithAlpha(0.92F)});
    background->Add<Button>();

    const auto stage = root.AddChild("Stage", Placement::Fill());
    Stage parts{.group = stage->Add<CanvasGroup>()};

    // Whatever sits in here fades out in the first 0.3 s of the painting. What has to outlast
    // that, such as the strip and the corner buttons, goes straight into the stage.
    const auto before = stage->AddChild("BeforeImprove", Placement::Fill());
    parts.before = before->Add<CanvasGroup>();
    const auto improveText = AddTitle(*before, "ImproveText", "improve_popup/ready", Card);
    parts.title = improveText->GetNode();
    const auto completeText = AddTitle(*stage, "CompleteText", ImproveCompleted, Gold);
    parts.complete = completeText->GetNode();
    parts.complete->SetActive(false);
    const auto difficulty = AddDifficulty(*stage);

    const auto picture = stage->AddChild("Picture", {.size = Vec2(PictureSize), .offset = {0, PictureLift}});
    // Negative insets carry the panel 26 units past the picture on each side, 872 in all, so its
    // soft edge shows around the card.
    parts.glow = theme::Panel(*picture, Placement::Fill(Insets::All(-26)), {"Glow", Gold, PictureRadius + 40});
    parts.glow->SetSoftness(40);
    parts.light = AddRevealLight(*picture);
    // The mount's radius is the picture's plus the mount's width, 22 + 24 = 46, which keeps the
    // two curves concentric.
    parts.mount = theme::Card(*picture, Placement::Fill(), {.name = "Mount", .radius = PictureRadius + Mount});
    const auto canvas = parts.mount->AddChild("Canvas", Placement::Fill(Insets::All(Mount)));
    const Image::Options rounded{.radius = PictureRadius, .raycastTarget = false};
    // The canvas holds the pixelated image, the source, the wave and the complete image. No clip
    // switches the source on: it is there for the wave, which is handed it below.
    const auto pixels = canvas->AddChild("Pixelated")->Add<Image>(rounded);
    const auto source = canvas->AddChild("Final")->Add<Image>(rounded);
    source->GetNode().SetActive(false);
    parts.wave = canvas->AddChild("Wave")->Add<PaintWave>(source, PictureRadius);
    parts.painted = canvas->AddChild("Complete")->Add<Image>(rounded);
    parts.painted->GetNode().SetActive(false);
    parts.shine = parts.painted->GetNode().Add<ShineEffect>();
    parts.flash = theme::Panel(*canvas, Placement::Fill(), {"Flash", Card, PictureRadius});
    parts.flash->SetAlpha(0);
    parts.brush = AddRevealBrush(*canvas, PaintStart, PaintEnd);
    parts.confetti = parts.mount->AddChild("Confetti")->Add<ConfettiBurst>();

    // 90 - 820 / 2 - 90 = -410: the picture's lower edge is at -320, and the strip's centre lies
    // 90 units below that.
    const auto strip = BuildLevelProgress(
        *stage->AddChild("LevelProgress", {.size = StripSize, .offset = {0, PictureLift - PictureSize / 2 - 90}}));

    // Improve and Continue share this spot. Continue is added to the stage, because by the time it
    // is needed `before` is transparent and takes no input.
    const Placement Action{.size = {640, theme::ButtonSize.y}, .anchor = Anchor::Bottom, .offset = {0, 250}};
    const auto improve =
        theme::TextButton(*before, Action, {.name = "Improve", .kind = theme::ButtonKind::Reward, .icon = "brush"});
    LocalizedText::Attach(improve.label, PreviewBtnImprove);
    parts.improve = improve.button;

    const auto proceed = theme::TextButton(*stage, Action, {.name = "Continue", .icon = "play"});
    LocalizedText::Attach(proceed.label, PreviewBtnContinue);
    AddTapSound(proceed.button);
    parts.continueButton = proceed.node;
    parts.continueGroup = proceed.node->Add<CanvasGroup>();

    const auto proposals =
        stage->AddChild("Proposals", {.size = {960, 420}, .anchor = Anchor::Bottom, .offset = {0, 640}});
    parts.proposals = proposals->Add<CanvasGroup>();
    const auto continueText = theme::Heading(*proposals, {.size = {960, 90}, .anchor = Anchor::Top});
    continueText->SetColor(Card);
    LocalizedText::Attach(continueText, ImproveContinuePlay);

    const Placement corner{.anchor = Anchor::TopRight, .offset = {-theme::Margin - 65, -theme::Margin - 65}};
    const auto close = theme::IconButton(*stage, corner, {.name = "Close", .icon = "close"});
    const Placement otherCorner{.anchor = Anchor::TopLeft, .offset = {theme::Margin + 65, -theme::Margin - 65}};
    const auto settings = theme::IconButton(*stage, otherCorner, {.name = "Settings", .icon = "settings"});

    const Handle<Node> glow = parts.glow->GetNode();
    // Comes after all the parts are set: the tracks hold handles taken from the Stage now, so one
    // filled in later would not be animated.
    const auto animator = root.Add<Animator>(Motion(parts));
    // The pointer target is a child of the Improve button, so it moves with the button's swell in
    // Idle.
    return root.Add<LobbyPuzzleImproveView>(
        View::Parts{.beforeImproveContainer = before,
                    .difficultyView = difficulty,
                    .pixelateImage = pixels,
                    .levelProgressView = strip,
                    .improveBtn = improve.button,
                    .settingsBtn = settings.button,
                    .continueText = continueText,
                    .improveText = improveText,
                    .glowLine = glow,
                    .finalImage = source,
                    .finalCompleteImage = parts.painted,
                    .continueBtn = proceed.button,
                    .closeBtn = close.button,
                    .proposalContainer = proposals,
                    .improveCompleteText = completeText,
                    .continueBtnText = proceed.label,
                    .animator = animator,
                    .staticHandPrefab = StaticHandTemplate(),
                    .pointerContainer = improve.node->AddChild("PointerTarget", {.offset = {262, -42}}),
                    .handSortOrder = HandSortOrder});
}

}  // namespace quillon
