/*
 * Builds the node trees and the timed step lists of the reward popups and of the finished puzzle's
 * popup. An item's builder registers its parts under names such as "Item" or "Burst", and the
 * matching step list addresses them by those strings, so the two must be changed together. A step
 * gives its part, what happens to it, when it starts counted from the start of the animation, and
 * how long it takes. Things that live outside an animator's own item, such as the dimmer and the
 * note, are handed to the step lists as outer items.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/Completion/CompletePuzzlePopupView.h"
#include "game/Lobby/src/Feature/Rewards/EarningHintsPopupView.h"
#include "game/Lobby/src/Feature/Rewards/LobbyLevelCompletePopupView.h"
#include "game/Lobby/src/Feature/Rewards/LobbyRewardPopupView.h"
#include "game/Lobby/src/Feature/Rewards/RewardFlights.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;
using steps::BezierPathConfig;
using steps::CallbackConfig;
using steps::FloatConfig;
using steps::RotateConfig;
using steps::ScaleConfig;

constexpr float PieceSize = 460;
/// Of the reward popup's dimmer, which leaves the journey bar in sight.
constexpr float DimmerAlpha = 0.6F;

/// The piece of a level, on a glow that fades before it lands.
Handle<IScriptableAnimatedItem> BuildFlyingPiece(Node& root) {
    root.Place({.size = Vec2(PieceSize)});
    // Hidden until the first "Item" fade, and never in the way of the pointer.
    root.Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    // 460 * 2.2 = 1012 across, so the glow reaches well past the piece. It is added before the
    // card and the image so that it stands behind them.
    const auto shine = flights::Shine(root, PieceSize * 2.2F);
    // A rim that keeps the piece apart from the card it flies over.
    theme::Card(root, Placement::Fill(Insets::All(-12)), {.name = "Frame", .radius = 18});
    const auto image = root.AddChild("Image")->Add<Image>(Image::Options{.keepAspect = true, .raycastTarget = false});
    // "Item" is the root, so a step on it carries picture, rim and glow together. "Shine" is a
    // part of its own so that it can fade while the piece stays.
    return root.Add<ScriptableAnimatedItem>(
        ScriptableAnimatedItem::Parts{.image = image, .components = {{"Item", root}, {"Shine", shine}}});
}

// The piece appears within 0.35s, rests until 0.7s, then flies and shrinks to 200 in step, landing
// at 0.7 + 0.65 = 1.35s. The sound is called 0.1s before that, and the punch starts on the landing
// itself. The glow is gone by 0.8 + 0.3 = 1.1s. A change to the flight's start or length must be
// made to "endMove" and "endSize" alike, and the sound and the punch must follow.
std::vector<BaseAnimationConfig> LevelCompleteSteps(const BezierPathConfig& path) {
    // The path step takes hold only at 0.7s; this puts the piece at the start of the curve while
    // it fades in.
    return {flights::PlaceAt("Item", path.startPathPoint),
            {"Item", FloatConfig{0, 1}, 0s, 0.25s},
            {"Item", ScaleConfig{Vec2(0.55F), Vec2(1)}, 0s, 0.35s},
            {"Shine", FloatConfig{0, 1}, 0.1s, 0.3s},
            {"Shine", RotateConfig{0, 50}, 0s, 1.4s},
            {"Shine", FloatConfig{1, 0}, 0.8s, 0.3s},
            {"Item", path, 0.7s, 0.65s, "endMove", true},
            {"Item", steps::SizeConfig{Vec2(200)}, 0.7s, 0.65s, "endSize", true},
            {"", CallbackConfig{"flyCompleteSound"}, 1.25s},
            {"Item", ScaleConfig{.toPoint = Vec2(0.12F), .isPunchScale = true}, 1.35s, 0.3s}};
}

/// The gift of a checkpoint, which wobbles and bursts where it was reached.
Handle<IScriptableAnimatedItem> BuildGift(Node& root) {
    root.Place({.size = Vec2(170)});
    // No alpha of 0 here, unlike the other items: the first step scales the gift up from 0, and
    // that is what hides it at the start.
    root.Add<CanvasGroup>(CanvasGroup::Options{.blocksRaycasts = false});
    const auto burst = flights::Shine(root, 440);
    const auto box = theme::Picture(root, Placement::Fill(), "lobby/gift");
    // The box is apart from the burst so that the wobble turns only the box, and the burst can
    // outlast it. A scale of "Gift" grows both, as they are its children.
    return root.Add<ScriptableAnimatedItem>(
        ScriptableAnimatedItem::Parts{.components = {{"Gift", root}, {"Box", box->GetNode()}, {"Burst", burst}}});
}

// Pops in by 0.3s, wobbles, then bursts. Each turn of the box starts at the time and angle where
// the last one ended: 0.3 + 0.1 = 0.4, 0.4 + 0.15 = 0.55, 0.55 + 0.1 = 0.65s, when the gift begins
// to swell. A gap in either would show as a jump. The box has faded by 0.85s and the burst, the
// last to go, by 0.8 + 0.25 = 1.05s.
std::vector<BaseAnimationConfig> GiftSteps() {
    return {{"Gift", ScaleConfig{Vec2(0), Vec2(1.25F)}, 0s, 0.3s},
            {"", CallbackConfig{"giftSound"}, 0.25s},
            {"Box", RotateConfig{0, -14}, 0.3s, 0.1s},
            {"Box", RotateConfig{-14, 14}, 0.4s, 0.15s},
            {"Box", RotateConfig{14, 0}, 0.55s, 0.1s},
            {"Burst", FloatConfig{0, 1}, 0.6s, 0.15s},
            {"Gift", ScaleConfig{Vec2(1.25F), Vec2(1.8F)}, 0.65s, 0.25s},
            {"Box", FloatConfig{1, 0}, 0.65s, 0.2s},
            {"Burst", FloatConfig{1, 0}, 0.8s, 0.25s}};
}

/// The reward itself: its icon and how many.
Handle<IScriptableAnimatedItem> BuildReward(Node& root) {
    root.Place({.size = Vec2(300)});
    // Keeps the reward out of sight for the first 0.7s of its steps, while only the backdrop is
    // fading in.
    root.Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    const auto shine = flights::Shine(root, 760);
    const auto disc = theme::Panel(root, Placement::Fill(), {"Disc", Card, Corners::Round});
    // Raised by 40 to leave the lower part of the disc to the amount.
    const auto icon = root.AddChild("Icon", {.size = Vec2(150), .offset = {0, 40}})
                          ->Add<Image>(Image::Options{.color = Coral, .keepAspect = true, .raycastTarget = false});
    const auto label =
        theme::Label(root, {.name = "Amount", .font = theme::fonts::Numbers, .size = 64, .color = Ink, .wrap = false},
                     {.size = {240, 84}, .anchor = Anchor::Bottom, .offset = {0, 22}});
    // The label is registered twice: as the item's description text, and as the part "Label" that
    // the text step addresses.
    return root.Add<ScriptableAnimatedItem>(
        ScriptableAnimatedItem::Parts{.image = icon,
                                      .rewardDescriptionText = label,
                                      .components = {{"Reward", root}, {"Shine", shine}, {"Label", label->GetNode()}}});
}

// The text is set at 0.7s, in the moment the reward starts to show. "hintAppear" at 0.9s gives the
// counter 1.2s to arrive before the reward lands at 1.5 + 0.6 = 2.1s, which is when "hintRemove"
// is called. The reward fades over the last 0.15s of its flight, so it vanishes as it lands. The
// backdrop waits another 0.35s and ends the animation at 2.8s. Whoever moves the flight must move
// the fade and "hintRemove" with it.
std::vector<BaseAnimationConfig> RewardSteps(const BezierPathConfig& path,
                                             const Handle<OuterScriptableAnimatedItem>& backdrop) {
    return {flights::PlaceAt("Reward", path.startPathPoint),
            {"Backdrop", steps::OuterFadeConfig{backdrop, 0, DimmerAlpha}, 0s, 0.3s},
            {"Label", steps::TextConfig{"+1"}, 0.7s, 0s, "hintText", true},
            {"Reward", FloatConfig{0, 1}, 0.7s, 0.2s},
            {"Reward", ScaleConfig{Vec2(0.4F), Vec2(1)}, 0.7s, 0.3s},
            {"Shine", FloatConfig{0, 1}, 0.8s, 0.3s},
            {"Shine", RotateConfig{0, 70}, 0.7s, 1.5s},
            {"", CallbackConfig{"hintAppear"}, 0.9s},
            {"Shine", FloatConfig{1, 0}, 1.4s, 0.2s},
            {"Reward", path, 1.5s, 0.6s},
            {"Reward", ScaleConfig{Vec2(1), Vec2(0.3F)}, 1.5s, 0.6s},
            {"Reward", FloatConfig{1, 0}, 1.95s, 0.15s},
            {"", CallbackConfig{"hintRemove"}, 2.1s},
            {"Backdrop", steps::OuterFadeConfig{backdrop, DimmerAlpha, 0}, 2.45s, 0.35s}};
}

/// A reward that the disk would not take yet: what it holds, shown above the note that says it is kept.
Handle<IScriptableAnimatedItem> BuildKeptReward(Node& root) {
    // The same disc, icon and amount as in `BuildReward`, so that a kept gift looks like a given
    // one. It has no glow, and so no "Shine" for a step to address.
    root.Place({.size = Vec2(300)});
    root.Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    theme::Panel(root, Placement::Fill(), {"Disc", Card, Corners::Round});
    const auto icon = root.AddChild("Icon", {.size = Vec2(150), .offset = {0, 40}})
                          ->Add<Image>(Image::Options{.color = Coral, .keepAspect = true, .raycastTarget = false});
    const auto label =
        theme::Label(root, {.name = "Amount", .font = theme::fonts::Numbers, .size = 64, .color = Ink, .wrap = false},
                     {.size = {240, 84}, .anchor = Anchor::Bottom, .offset = {0, 22}});
    return root.Add<ScriptableAnimatedItem>(ScriptableAnimatedItem::Parts{
        .image = icon, .rewardDescriptionText = label, .components = {{"Kept", root}, {"Label", label->GetNode()}}});
}

std::vector<BaseAnimationConfig> KeptSteps(const Handle<Node>& point,
                                           const Handle<OuterScriptableAnimatedItem>& backdrop,
                                           const Handle<OuterScriptableAnimatedItem>& note) {
    return {flights::PlaceAt("Kept", point),
            {"Backdrop", steps::OuterFadeConfig{backdrop, 0, DimmerAlpha}, 0s, 0.3s},
            {"Label", steps::TextConfig{"+1"}, 0.7s, 0s, "hintText", true},
            {"Kept", FloatConfig{0, 1}, 0.7s, 0.25s},
            {"Kept", ScaleConfig{Vec2(0.6F), Vec2(1)}, 0.7s, 0.35s},
            {"Note", steps::OuterFadeConfig{note, 0, 1}, 0.9s, 0.3s},
            // Long enough to be read.
            {"Kept", FloatConfig{1, 0}, 3.9s, 0.3s},
            {"Note", steps::OuterFadeConfig{note, 1, 0}, 3.9s, 0.3s},
            {"Backdrop", steps::OuterFadeConfig{backdrop, DimmerAlpha, 0}, 4.0s, 0.35s}};
}

/// Says that a gift is kept; the kept animator shows and hides it.
Handle<OuterScriptableAnimatedItem> BuildKeptNote(Node& root) {
    const auto note = root.AddChild("KeptNote", {.size = {860, 180}, .offset = {0, -230}});
    // Only the kept steps raise this alpha, so the note stays unseen when the reward's steps are
    // played.
    note->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    const auto card = theme::Card(*note, Placement::Fill(), {.name = "Card", .radius = 40});
    LocalizedText::Attach(theme::Body(*card, {.size = {780, 140}}), "reward_popup/kept");
    return note->Add<OuterScriptableAnimatedItem>(ScriptableAnimatedItem::Parts{.components = {{"Note", note}}});
}

/// The count of hints that catches the reward: it waits above the window's top edge.
Handle<AnimatedHint> BuildHintCounter(Node& root) {
    // The positive offset from a top anchor is what puts it outside the window.
    const auto pill =
        theme::Card(root, {.size = {300, 140}, .anchor = Anchor::TopRight, .offset = {-theme::Margin, 200}},
                    {.name = "HintCounter", .radius = Corners::Round});
    theme::Icon(*pill, {.size = Vec2(84), .anchor = Anchor::Left, .offset = {34, 0}}, "hint", Coral);
    const auto count = theme::Number(*pill, {.size = {120, 80}, .anchor = Anchor::Right, .offset = {-40, 0}}, "0");
    return pill->Add<AnimatedHint>(AnimatedHint::Parts{.hintContainer = pill, .hintCount = count});
}

}  // namespace

// The curve starts 120 above the centre and swings out through a point 260 to the right and 420
// up. Its nodes hang under "Flight" and not in the flying piece, so they stay still while the
// piece moves along them.
Handle<LobbyLevelCompletePopupView> BuildLobbyLevelCompletePopup(Node& root) {
    const auto animatorNode = root.AddChild("Flight");
    const auto path = flights::Path(*animatorNode, "Path", {0, 120}, {260, 420}, {0, 0});
    const auto animator = animatorNode->Add<ScriptableAnimator>(
        ScriptableAnimator::Parts{Template("FlyingPiece", BuildFlyingPiece), LevelCompleteSteps(path)});
    return root.Add<LobbyLevelCompletePopupView>(animator);
}

// Gives one view three animators, each on a node of its own. The reward's and the kept steps share
// the backdrop and both bring it back to 0 at their end; the gift's steps do not touch it, so the
// gift alone dims nothing.
Handle<LobbyRewardPopupView> BuildLobbyRewardPopup(Node& root) {
    const auto window = root.AddChild("Backdrop");
    window->Add<FullWindow>();
    // Insets of -4000 push each edge 4000 past the window, so that no border of the dimmer comes
    // into sight.
    const auto dimmer =
        window->AddChild("Dimmer", Placement::Fill(Insets::All(-4000)))->Add<Image>(Image::Options{.color = Dimmer});
    // Without this the dimmer would show from the moment the popup is built until a backdrop step
    // starts.
    dimmer->SetAlpha(0);
    const auto backdrop = window->Add<OuterScriptableAnimatedItem>(
        ScriptableAnimatedItem::Parts{.components = {{"Backdrop", dimmer->GetNode()}}});

    const auto hint = BuildHintCounter(root);
    // An empty node that only marks a place. It has the counter's anchor and side margin, so the
    // counter's slide is straight down, from 200 to -180.
    const auto moveTo =
        root.AddChild("HintMoveTo", {.size = {260, 140}, .anchor = Anchor::TopRight, .offset = {-theme::Margin, -180}});
    const auto giftNode = root.AddChild("Gift");
    const auto gift =
        giftNode->Add<ScriptableAnimator>(ScriptableAnimator::Parts{Template("Gift", BuildGift), GiftSteps()});

    // The reward lands on the counter's icon once the counter has slid into place.
    const auto rewardNode = root.AddChild("Reward");
    auto path = flights::Path(*rewardNode, "Path", {0, 80}, {-120, 520}, {0, 0});
    // The steps and the spline refer to this node, so hanging it under `moveTo` ties the end of
    // the flight to the window's top right corner, whatever the window's size. The {0, 0} given to
    // `Path` is replaced by the `Place` below.
    path.endPathPoint->SetParent(*moveTo, Keep::LocalPlacement);
    path.endPathPoint->Place({.anchor = Anchor::Left, .offset = {76, 0}});
    const auto reward = rewardNode->Add<ScriptableAnimator>(
        ScriptableAnimator::Parts{Template("Reward", BuildReward), RewardSteps(path, backdrop)});

    // Built before the animator, whose step list needs its handle.
    const auto note = BuildKeptNote(root);
    const auto keptNode = root.AddChild("Kept");
    // With the reward's centre at 60 and a height of 300, its lower edge is at -90. The note's
    // upper edge is at -230 + 90 = -140, so 50 stays free between them.
    const auto keptAt = keptNode->AddChild("At", {.offset = {0, 60}});
    const auto kept = keptNode->Add<ScriptableAnimator>(
        ScriptableAnimator::Parts{Template("Kept", BuildKeptReward), KeptSteps(keptAt, backdrop, note)});

    return root.Add<LobbyRewardPopupView>(LobbyRewardPopupView::Parts{.giftAnimator = gift,
                                                                      .rewardAnimator = reward,
                                                                      .keptAnimator = kept,
                                                                      .animatedHint = hint,
                                                                      .hintMoveTo = moveTo});
}

// The whole popup, the counter, the picture and the controls each get a canvas group, so that the
// view can fade them apart. The counter and the picture let the pointer through; the controls,
// which hold the button, do not.
Handle<CompletePuzzlePopupView> BuildCompletePuzzlePopup(Node& root) {
    const auto group = root.Add<CanvasGroup>();
    const auto window = root.AddChild("Backdrop");
    window->Add<FullWindow>();
    const auto background =
        window->AddChild("Dimmer", Placement::Fill(Insets::All(-4000)))->Add<Image>(Image::Options{.color = Dimmer});

    const auto counter = root.AddChild("Counter", {.size = {200, 110}});
    const auto counterGroup = counter->Add<CanvasGroup>(CanvasGroup::Options{.blocksRaycasts = false});
    const auto pill =
        theme::Card(*counter, Placement::Fill(), {.name = "Pill", .color = Gold, .radius = Corners::Round});
    theme::Number(*pill, theme::Padded(), "+1");

    const auto container = root.AddChild("Picture", {.size = Vec2(760), .offset = {0, 120}});
    const auto containerGroup = container->Add<CanvasGroup>(CanvasGroup::Options{.blocksRaycasts = false});
    const auto frame = theme::Card(*container, Placement::Fill(), {.name = "Frame"});
    const auto picture = frame->AddChild("Image", Placement::Fill(Insets::All(28)))
                             ->Add<Image>(Image::Options{.radius = 24, .raycastTarget = false});

    // Holds the title and the button, so that one alpha covers both.
    const auto controls = root.AddChild("Controls", Placement::Fill());
    const auto buttonGroup = controls->Add<CanvasGroup>();
    const auto title = theme::Title(*controls, {.size = {900, 110}, .offset = {0, 640}});
    title->SetColor(Card);
    LocalizedText::Attach(title, "complete_puzzle_popup/title");
    const auto button = theme::TextButton(*controls, {.size = {560, theme::ButtonSize.y}, .offset = {0, -420}},
                                          {.name = "Collect", .icon = "gallery"});
    LocalizedText::Attach(button.label, "complete_puzzle_popup/button");

    // Several of these agree and should be changed together. The end scale and the turn last as
    // long as the flight, 0.7s, and so do the wait and fade of the picture: 0.45 + 0.25 = 0.7s.
    // For the counter, the fade's delay and length make 0.3 + 0.3 = 0.6s, its flight's duration.
    const CompletePuzzlePopupView::Timing timing{.bgShowDuration = 0.3s,
                                                 .puzzleShowDuration = 0.35s,
                                                 .puzzleShowScale = Vec2(0.5F),
                                                 .puzzleShowPeakScale = Vec2(1.06F),
                                                 .puzzleShowFinalScale = Vec2(1),
                                                 .puzzleShowPeakScaleDuration = 0.3s,
                                                 .puzzleShowFinalScaleDuration = 0.15s,
                                                 .flyDuration = 0.7s,
                                                 .flyCurvePower = 220,
                                                 .puzzleEndScale = Vec2(0.12F),
                                                 .endScaleDuration = 0.7s,
                                                 .puzzleRotateAngle = 20,
                                                 .puzzleRotateDuration = 0.7s,
                                                 .puzzleDelayBeforeFading = 0.45s,
                                                 .puzzleFadeDuration = 0.25s,
                                                 .counterFlyDistance = 150,
                                                 .counterFlyDuration = 0.6s,
                                                 .counterFadeInDuration = 0.2s,
                                                 .counterFadeDelayDuration = 0.3s,
                                                 .counterFadeOutDuration = 0.3s};
    return root.Add<CompletePuzzlePopupView>(
        CompletePuzzlePopupView::Parts{.popupCanvasGroup = group,
                                       .popupBgImage = background,
                                       .counterContainer = counter,
                                       .counterCanvasGroup = counterGroup,
                                       .puzzleImageContainerTransform = container,
                                       .puzzleImage = picture,
                                       .puzzleImageContainerCanvasGroup = containerGroup,
                                       .buttonCanvasGroup = buttonGroup,
                                       .button = button.button},
        timing);
}

// Adds the view alone, with no nodes or parts for it.
Handle<EarningHintsPopupView> BuildEarningHintsPopup(Node& root) {
    return root.Add<EarningHintsPopupView>();
}

}  // namespace quillon
