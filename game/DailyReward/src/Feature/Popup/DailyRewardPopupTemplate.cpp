/*
 * Builds the node tree of the daily reward popup and wires its parts into the view components. The
 * card holds the calendar and a footer that switches between the collect button and the timer;
 * beside the card, a full-size layer holds the shade, the limited reward, the flight paths and the
 * hint counter. Two animators built here, one for the footer and one for the reward layer, are
 * driven by trigger names that must match those returned by TriggerOf. The card's own animator
 * comes from the theme.
 */
#include "engine/motion/Spline.h"
#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "game/DailyReward/src/Feature/Calendar/CalendarTemplate.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardFlights.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardTemplates.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

constexpr Vec2 CardSize{1000, 1640};
// 1000 - 128 = 872, the width the calendar is laid out in.
constexpr float ContentWidth = CardSize.x - 128;
constexpr float FooterHeight = 160;
/// Room above the first row for the tag of the day to collect.
constexpr float CalendarTop = 40;
/// Where the hint counter stops, below the top of the screen.
constexpr Vec2 CounterShown{0, -150};
// Half of it is taken off CounterShown.y, which gives -150 - 70 = -220 both for the end of a
// flight to the counter and for HintMoveTo; the two must stay equal for rewards to land on the
// counter.
constexpr float CounterHeight = 140;

// A single key at 0s, so the node is switched as soon as the state starts and stays that way.
Track Shown(const Handle<Node>& node, bool shown) {
    return track::Active(node, {{0s, shown}});
}

// The button and the timer share the same place in the footer, and the animator decides which of
// them is active. The parts are returned inside DailyButtonFooter, which fires the triggers.
Handle<DailyButtonFooter> BuildFooter(Node& content) {
    const auto footer = content.AddChild("Footer", {.size = {0, FooterHeight}, .anchor = Anchor::BottomEdge});
    const auto collect = theme::TextButton(*footer, {.size = {640, 150}},
                                           {.name = "Collect", .kind = theme::ButtonKind::Reward, .icon = "gift"});
    LocalizedText::Attach(collect.label, LocalizationKeys::DailyCollect);

    const auto timer = footer->AddChild("Timer", Placement::Fill());
    // Lets the transition fade the panel, icon, caption and time together through one alpha.
    const auto timerGroup = timer->Add<CanvasGroup>();
    theme::Panel(*timer, {.size = {640, 150}}, {.radius = 75});
    theme::Icon(*timer, {.anchor = Anchor::Left, .offset = {150, 0}}, "clock", theme::colors::Teal);
    const auto caption = theme::Caption(*timer, {.size = {420, 50}, .offset = {40, 30}});
    LocalizedText::Attach(caption, LocalizationKeys::DailyNextReward);
    const auto time = theme::Number(*timer, {.size = {420, 64}, .offset = {40, -26}}, "00:00:00");
    time->GetNode().SetName("Time");
    const auto timerView = timer->Add<TimerZoneView>(TimerZoneView::Parts{.timerText = time});

    // Scale is put back to 1 because Transition animates it from 0.6; entering this state halfway
    // through would otherwise leave the button small.
    const AnimatorState button{
        .name = "Collect",
        .tracks = {Shown(collect.node, true), Shown(timer, false), track::Scale(collect.node, {{0s, 1}})}};
    // Alpha is put back to 1 because Transition ends with the timer faded to 0; without this the
    // next countdown would be active but invisible.
    const AnimatorState waiting{
        .name = "Timer",
        .tracks = {Shown(collect.node, false), Shown(timer, true), track::Alpha(timerGroup, {{0s, 1}})}};
    // The timer fades out over 0.25s and is then switched off. The button is switched on at 0.2s,
    // so the two overlap for 0.05s, and it grows from 0.6 to full size by 0.5s. It ends looking
    // like Collect, so no further trigger is needed.
    const AnimatorState transition{.name = "Transition",
                                   .tracks = {track::Alpha(timerGroup, {{0s, 1}, {0.25s, 0, Ease::InQuad}}),
                                              track::Active(timer, {{0s, true}, {0.25s, false}}),
                                              track::Active(collect.node, {{0s, false}, {0.2s, true}}),
                                              track::Scale(collect.node, {{0.2s, 0.6F}, {0.5s, 1, Ease::OutBack}})}};
    // The trigger names are those TriggerOf returns for DailyFooterState; a name changed here must
    // be changed there too.
    const auto animator =
        footer->Add<Animator>(Animator::Options{.states = {button, waiting, transition},
                                                .transitions = {{.to = "Collect", .trigger = "button"},
                                                                {.to = "Timer", .trigger = "timer"},
                                                                {.to = "Transition", .trigger = "transition"}}});
    return footer->Add<DailyButtonFooter>(
        DailyButtonFooter::Parts{.footerAnimator = animator, .collectButton = collect.button, .timerView = timerView});
}

// Builds one flying item, used by BuildFlight as the prefab of each animator. The picture and the
// text set here are starting values: both are handed over as parts, so that a run can replace
// them.
Handle<ScriptableAnimatedItem> BuildFlyingReward(Node& root) {
    root.Place({.size = {180, 240}});
    root.Add<CanvasGroup>();
    const auto icon = theme::Picture(root, {.size = Vec2(150), .anchor = Anchor::Top}, "daily/hint");
    icon->GetNode().SetName("Icon");
    const auto label = theme::Number(root, {.size = {180, 70}, .anchor = Anchor::Bottom});
    label->SetColor(theme::colors::Card);
    label->GetNode().SetName("Label");
    // The keys are the names under which the item's nodes can be looked up, so they must agree
    // with the names used by the flight configurations.
    return root.Add<ScriptableAnimatedItem>(ScriptableAnimatedItem::Parts{
        .image = icon,
        .rewardDescriptionText = label,
        .components = {{"Item", root}, {"Icon", icon->GetNode()}, {"Label", label->GetNode()}}});
}

/// A leg whose points start where a run puts them: the middle one bends it.
steps::BezierPathConfig Path(Node& layer, std::string name, const Placement& start, const Placement& middle,
                             const Placement& end) {
    const auto path = layer.AddChild(std::move(name), Placement::Fill());
    steps::BezierPathConfig config{.startPathPoint = path->AddChild("Start", start),
                                   .middlePathPoint = path->AddChild("Middle", middle),
                                   .endPathPoint = path->AddChild("End", end)};
    // The spline gets the nodes themselves, not their positions, in the order start, middle, end;
    // changing the order would change the curve.
    config.spline =
        path->Add<Spline>(Spline::Options{{config.startPathPoint, config.middlePathPoint, config.endPathPoint}});
    return config;
}

// Builds a two-leg flight, from the start to the centre and from there to the exit. The flag picks
// the exit and the configuration together: to the counter, 220 below the top, with HintFlight, or
// to a point 140 above the bottom with PictureFlight.
Handle<ScriptableAnimator> BuildFlight(Node& layer, std::string name, bool toCounter) {
    const auto node = layer.AddChild(std::move(name), Placement::Fill());
    const FlightPaths paths{
        .toCenter = Path(*node, "ToCenter", {}, {.offset = {-260, 420}}, {}),
        .toExit = toCounter ? Path(*node, "ToExit", {}, {.offset = {320, 620}},
                                   {.anchor = Anchor::Top, .offset = CounterShown - Vec2(0, CounterHeight / 2)})
                            : Path(*node, "ToExit", {}, {.offset = {-300, -300}},
                                   {.anchor = Anchor::Bottom, .offset = {0, 140}})};
    return node->Add<ScriptableAnimator>(
        ScriptableAnimator::Parts{.itemPrefab = Template("Reward", BuildFlyingReward),
                                  .configs = toCounter ? HintFlight(paths) : PictureFlight(paths)});
}

// The counter waits 160 above the top edge, more than its own height of 140, so it is out of view
// until PlayHintAppearing slides it to HintMoveTo.
Handle<AnimatedHint> BuildHintCounter(Node& layer) {
    const auto pill = theme::Card(layer, {.size = {300, CounterHeight}, .anchor = Anchor::Top, .offset = {0, 160}},
                                  {.name = "HintCounter", .radius = 70});
    theme::Picture(*pill, {.size = Vec2(104), .anchor = Anchor::Left, .offset = {22, 0}}, "daily/hint");
    const auto count = theme::Number(*pill, {.size = {150, 80}, .anchor = Anchor::Right, .offset = {-30, 0}});
    count->SetFontSize(64);
    return pill->Add<AnimatedHint>(AnimatedHint::Parts{.hintContainer = pill, .hintCount = count});
}

// The view and the animator go to different fields of DailyRewardBaseView::Parts, so both are
// returned.
struct RewardLayer {
    Handle<DailyRewardSystemView> view;
    Handle<Animator> animator;
};

// Builds the layer in its resting state: shade transparent, limited reward inactive and counter
// out of view. Until a trigger or a flight starts, nothing of it shows over the calendar.
RewardLayer BuildRewardLayer(Node& root) {
    const auto layer = root.AddChild("Rewards", Placement::Fill());
    const auto shade = layer->AddChild("Shade");
    shade->Add<FullWindow>();
    // It is not a raycast target, so it darkens the popup without catching clicks; what must not
    // be clicked has to be disabled or hidden separately.
    const auto shadeImage = shade->Add<Image>(Image::Options{.color = theme::colors::Dimmer, .raycastTarget = false});
    shadeImage->SetAlpha(0);

    const auto limited = layer->AddChild("LimitedReward", {.size = {700, 860}, .offset = {0, 60}});
    // Lets the rays, frame and title fade as one in BigShow and BigClose.
    const auto limitedGroup = limited->Add<CanvasGroup>();
    theme::Picture(*limited, {.size = Vec2(1000), .offset = {0, 60}}, "lobby/rays");
    const auto frame = theme::Card(*limited, {.size = {600, 600}, .offset = {0, 80}}, {.name = "Frame", .radius = 48});
    const auto image = frame->AddChild("Picture", Placement::Fill(Insets::All(24)))
                           ->Add<Image>(Image::Options{.sprite = root.GetScene().Art().GetSprite("daily/limited"),
                                                       .keepAspect = true,
                                                       .raycastTarget = false});
    const auto title = theme::Title(*limited, {.size = {700, 110}, .anchor = Anchor::Bottom, .offset = {0, 20}});
    title->SetColor(theme::colors::Card);
    LocalizedText::Attach(title, LocalizationKeys::DailyLimitedReward);
    const auto limitedView =
        limited->Add<LimitedDayRewardView>(LimitedDayRewardView::Parts{.rect = frame, .image = image});
    // BigShow switches it on, and BigClose switches it off again at its end.
    limited->SetActive(false);

    // Anchors are bare nodes that serve as positions; GetRewardFocusPositionByIndex reads where
    // they are in the world.
    const auto anchor = [&](std::string name, Vec2 offset) {
        return layer->AddChild(std::move(name), {.offset = offset});
    };
    // The focus points depend on how many rewards fly at once: one stops at x = 0, two at -220 and
    // 220 on the same height, and three form a triangle with two above and one below.
    DailyRewardSystemView::Parts parts{
        .xpAnimator = BuildFlight(*layer, "ExperienceFlight", true),
        .hintAnimator = BuildFlight(*layer, "HintFlight", true),
        .pictureAnimator = BuildFlight(*layer, "PictureFlight", false),
        .animatedLimitedDayRewardView = limitedView,
        .animatedHint = BuildHintCounter(*layer),
        .hintMoveTo =
            layer->AddChild("HintMoveTo", {.anchor = Anchor::Top, .offset = CounterShown - Vec2(0, CounterHeight / 2)}),
        .singleCenter = anchor("SingleCenter", {0, 120}),
        .doubleLeftCenter = anchor("DoubleLeft", {-220, 120}),
        .doubleRightCenter = anchor("DoubleRight", {220, 120}),
        .tripleLeft = anchor("TripleLeft", {-260, 220}),
        .tripleRight = anchor("TripleRight", {260, 220}),
        .tripleDown = anchor("TripleDown", {0, -140})};

    // Repeats the values the nodes were built with, so entering it changes nothing on screen.
    const AnimatorState idle{.name = "Idle", .tracks = {track::Alpha(shadeImage, {{0s, 0}}), Shown(limited, false)}};
    // The shade starts from its current alpha, so coming from SmallShow it goes from 0.6 to 0.9
    // without a flash. The reward itself restarts from alpha 0 and scale 0.3, whatever the last
    // close left behind.
    const AnimatorState bigShow{.name = "BigShow",
                                .tracks = {track::Alpha(shadeImage, {{0.25s, 0.9F}}).FromCurrent(),
                                           Shown(limited, true), track::Alpha(limitedGroup, {{0s, 0}, {0.2s, 1}}),
                                           track::Scale(limited, {{0s, 0.3F}, {0.5s, 1, Ease::OutBack}})}};
    // The reward is gone by 0.35s and the shade by 0.4s, and only then is the node switched off;
    // switching it off sooner would cut the fade.
    const AnimatorState bigClose{.name = "BigClose",
                                 .tracks = {track::Alpha(shadeImage, {{0.4s, 0}}).FromCurrent(),
                                            track::Alpha(limitedGroup, {{0s, 1}, {0.35s, 0}}),
                                            track::Scale(limited, {{0s, 1}, {0.35s, 1.15F, Ease::InQuad}}),
                                            track::Active(limited, {{0s, true}, {0.4s, false}})}};
    // Dims to 0.6 only, and leaves the limited reward alone; the rewards themselves are moved by
    // the flight animators.
    const AnimatorState smallShow{.name = "SmallShow",
                                  .tracks = {track::Alpha(shadeImage, {{0.2s, 0.6F}}).FromCurrent()}};
    const AnimatorState smallClose{.name = "SmallClose",
                                   .tracks = {track::Alpha(shadeImage, {{0.3s, 0}}).FromCurrent()}};
    // The trigger names are those TriggerOf returns for the four reward values of DailyAnimation,
    // and must be changed together with them.
    const auto animator =
        layer->Add<Animator>(Animator::Options{.states = {idle, bigShow, bigClose, smallShow, smallClose},
                                               .transitions = {{.to = "BigShow", .trigger = "collect-big"},
                                                               {.to = "BigClose", .trigger = "close-big"},
                                                               {.to = "SmallShow", .trigger = "collect-small"},
                                                               {.to = "SmallClose", .trigger = "close-small"}}});
    return {layer->Add<DailyRewardSystemView>(std::move(parts)), animator};
}

}  // namespace

// The reward layer is added to the root and not to the card's content, so its anchors refer to the
// whole popup area and rewards can fly beyond the card.
Handle<DailyRewardBaseView> BuildDailyRewardPopup(Node& root) {
    const auto popup = theme::Popup(root, {.size = CardSize});
    LocalizedText::Attach(popup.title, LocalizationKeys::DailyTitle);
    const auto calendar = popup.content->AddChild(
        "Calendar", {.size = {0, CalendarHeight}, .anchor = Anchor::TopEdge, .offset = {0, -CalendarTop}});
    const auto days = BuildCalendar(*calendar, ContentWidth);
    const auto footer = BuildFooter(*popup.content);
    const RewardLayer rewards = BuildRewardLayer(root);
    return root.Add<DailyRewardBaseView>(DailyRewardBaseView::Parts{.popupAnimator = popup.animator,
                                                                    .rewardAnimator = rewards.animator,
                                                                    .closeButton = popup.closeButton,
                                                                    .footer = footer,
                                                                    .daySlotsContainer = days,
                                                                    .systemView = rewards.view});
}

}  // namespace quillon
