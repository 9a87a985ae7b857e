/*
 * Builds the popup for a newly given puzzle, along with its two flights. The thumbnail is no part
 * of the card: FlyIn and FlyOut each make their own from the BuildThumbnail template, and both
 * flights meet at the Landing node. The step lists name the moments and the path that the
 * presenter hooks into, so those strings must match on both sides.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/NewPuzzles/LobbyReceiveNewPuzzlePopupView.h"
#include "game/Lobby/src/Feature/Rewards/RewardFlights.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;
using steps::CallbackConfig;
using steps::FloatConfig;
using steps::RotateConfig;
using steps::ScaleConfig;

constexpr float ThumbnailSize = 560;

/// The puzzle's pixel picture on a card, with a glow behind it.
Handle<IScriptableAnimatedItem> BuildThumbnail(Node& root) {
    root.Place({.size = Vec2(ThumbnailSize)});
    // Starts invisible, since FlyInSteps fades it in only from 0.15 s. It lets taps through, so it
    // cannot cover the collect button.
    root.Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
    const auto shine = flights::Shine(root, ThumbnailSize * 1.9F);
    const auto card = theme::Card(root, Placement::Fill(), {.name = "Frame"});
    // An inset of 22 on each side leaves 560 - 44 = 516 for the picture.
    const auto image = card->AddChild("Image", Placement::Fill(Insets::All(22)))
                           ->Add<Image>(Image::Options{.keepAspect = true, .radius = 18, .raycastTarget = false});
    return root.Add<ScriptableAnimatedItem>(
        ScriptableAnimatedItem::Parts{.image = image, .components = {{"Item", root}, {"Shine", shine}}});
}

// The times are delay, then duration. Fade, growth and flight all begin at 0.15 s; the flight
// lands at 0.15 + 0.7 = 0.85 s, just when the punch begins. "showAnimation" follows at 0.9 s, so
// the player can collect before the glow has finished turning at 0.8 + 2.4 = 3.2 s.
std::vector<BaseAnimationConfig> FlyInSteps(const steps::BezierPathConfig& path) {
    return {flights::PlaceAt("Item", path.startPathPoint),
            {"Item", FloatConfig{0, 1}, 0.15s, 0.2s},
            {"Item", ScaleConfig{Vec2(0.25F), Vec2(1)}, 0.15s, 0.7s},
            {"Item", path, 0.15s, 0.7s, "startMove", true},
            {"Item", ScaleConfig{.toPoint = Vec2(0.08F), .isPunchScale = true}, 0.85s, 0.35s},
            {"", CallbackConfig{"showAnimation"}, 0.9s},
            {"Shine", FloatConfig{0, 0.9F}, 0.8s, 0.4s},
            {"Shine", RotateConfig{0, 40}, 0.8s, 2.4s}};
}

// The fly-in's thumbnail is removed and this one is set in its place, both at time 0, so the swap
// does not show. The step from 1 to 1 with no duration is needed because the template starts at
// alpha 0. After growing for 0.15 s, the item flies and shrinks until 0.7 s, and fades over the
// last 0.15 s.
std::vector<BaseAnimationConfig> CollectSteps(const steps::BezierPathConfig& path) {
    return {{"", CallbackConfig{"destroyPrevAnimation"}},
            {"", CallbackConfig{"collectAnimation"}},
            flights::PlaceAt("Item", path.startPathPoint),
            {"Item", FloatConfig{1, 1}, 0s, 0s},
            {"Item", ScaleConfig{Vec2(1), Vec2(1.08F)}, 0s, 0.15s},
            {"Item", path, 0.15s, 0.55s},
            {"Item", ScaleConfig{Vec2(1.08F), Vec2(0.3F)}, 0.15s, 0.55s},
            {"Item", FloatConfig{1, 0}, 0.55s, 0.15s}};
}

}  // namespace

Handle<LobbyReceiveNewPuzzlePopupView> BuildReceiveNewPuzzlePopup(Node& root) {
    const auto popup = theme::Popup(root, {.size = {900, 1180}, .closeButton = false});
    LocalizedText::Attach(popup.title, "new_puzzle_popup/title");
    const auto landing = popup.content->AddChild("Landing", {.size = Vec2(ThumbnailSize), .offset = {0, 90}});
    // The negative inset makes the well 16 larger on each side, 592 in all, so it frames the
    // landed thumbnail.
    theme::Panel(*landing, Placement::Fill(Insets::All(-16)), {"Well", Well, 40});
    const auto collect = theme::TextButton(*popup.content, {.size = theme::ButtonSize, .anchor = Anchor::Bottom},
                                           {.name = "Collect", .icon = "check"});
    LocalizedText::Attach(collect.label, "new_puzzle_popup/collect");

    // Only the card goes: the dimmer stays while the thumbnail flies off to the lobby.
    const auto sheet = popup.card->Add<CanvasGroup>();
    // The trigger "collect" is set by the presenter during the collect animation. The card is gone
    // after 0.25 s, while the thumbnail is still in flight.
    const auto popupAnimation = popup.card->AddChild("Sheet")->Add<Animator>(Animator::Options{
        .states = {{.name = "Shown"},
                   {.name = "Collect", .tracks = {track::Alpha(sheet, {{0s, 1}, {0.25s, 0, Ease::InQuad}})}}},
        .transitions = {{.to = "Collect", .trigger = "collect"}}});

    const auto flyIn = root.AddChild("FlyIn");
    const auto inPath = flights::Path(*flyIn, "Path", {0, -1100}, {-340, 260}, {0, 0});
    // Hung on Landing and centred there, so the flight ends on the well wherever the layout puts
    // it. The end passed to Path no longer counts.
    inPath.endPathPoint->SetParent(*landing, Keep::LocalPlacement);
    inPath.endPathPoint->Place({});
    const auto start = flyIn->Add<ScriptableAnimator>(
        ScriptableAnimator::Parts{Template("Thumbnail", BuildThumbnail), FlyInSteps(inPath)});

    const auto flyOut = root.AddChild("FlyOut");
    const auto outPath = flights::Path(*flyOut, "Path", {0, 0}, {340, 420}, {0, 160});
    // The mirror of the fly-in: here the start is tied to Landing, so the new thumbnail appears
    // exactly where the old one rested.
    outPath.startPathPoint->SetParent(*landing, Keep::LocalPlacement);
    outPath.startPathPoint->Place({});
    const auto end = flyOut->Add<ScriptableAnimator>(
        ScriptableAnimator::Parts{Template("Thumbnail", BuildThumbnail), CollectSteps(outPath)});

    return root.Add<LobbyReceiveNewPuzzlePopupView>(
        LobbyReceiveNewPuzzlePopupView::Parts{.collectButton = collect.button,
                                              .startAnimation = start,
                                              .endAnimation = end,
                                              .popupAnimation = popupAnimation});
}

}  // namespace quillon
