/*
 * Builds the calendar's nodes in code and hands them to the views that drive them. BuildCalendar
 * lays out the rows; the slot builders first make a SlotLook, then an Animator over its nodes, and
 * add the slot's view last, when the parts it needs exist. Every slot is built, whatever the
 * length of the week, and nothing here knows the days' data. Texts, icons and states set here are
 * starting values for the views to change.
 */
#include "game/DailyReward/src/Feature/Calendar/CalendarTemplate.h"

#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

// CalendarHeight in the header repeats this height and the gap as plain numbers: 3 * 330 + 2 * 48
// = 1086. Change them together.
constexpr float SlotHeight = 330;
// Used both between the slots of a row and between rows.
constexpr float SlotGap = 48;
/// The tag of the day to collect stands on its slot's top edge, clear of the day's number.
constexpr float TodayRise = 50;
// Two rows of three and the last day make the seven slots of the longest week.
constexpr int OrdinaryRows = 2;
constexpr int SlotsInRow = 3;

// The extra 64 of height holds the 56 of the amount and a gap of 8 under the icon. A small reward
// of 92 is thus 116 by 156, a big one of 124 is 148 by 188. The view's rect is the icon's node,
// not the root, so a flight begins at the icon itself.
Handle<DayRewardView> BuildReward(Node& root, float iconSize) {
    root.Place({.size = {iconSize + 24, iconSize + 64}});
    // This picture holds the place until the view's Setup sets the sprite of the reward's type.
    const auto icon = theme::Picture(root, {.size = Vec2(iconSize), .anchor = Anchor::Top}, "daily/hint");
    icon->GetNode().SetName("Icon");
    const auto amount = theme::Number(root, {.size = {iconSize + 24, 56}, .anchor = Anchor::Bottom});
    amount->GetNode().SetName("Amount");
    return root.Add<DayRewardView>(DayRewardView::Parts{.rect = icon->GetNode(), .image = icon, .amountText = amount});
}

// A template's builder takes the node alone, so each size has a function of its own.
Handle<DayRewardView> BuildSmallReward(Node& root) {
    return BuildReward(root, 92);
}

Handle<DayRewardView> BuildBigReward(Node& root) {
    return BuildReward(root, 124);
}

// The node serves only to reach the scene's art.
std::shared_ptr<const DayViewConfiguration> RewardIcons(Node& root) {
    ArtLibrary& art = root.GetScene().Art();
    return std::make_shared<DayViewConfiguration>(
        DayViewConfiguration{{{DayRewardType::Hint, art.GetSprite("daily/hint")},
                              {DayRewardType::Puzzle, art.GetSprite("daily/puzzle")},
                              {DayRewardType::SpecialPuzzle, art.GetSprite("daily/limited")}}});
}

/// Its paper, its mark of a day done, and the tag of the day to collect, as its state shows them.
struct SlotLook {
    Handle<Shape> panel;
    Handle<Node> check;
    Handle<Node> today;
    Handle<Node> rewards;
};

// Makes one animator state for each DaySlotState. Every state sets the colour and both marks, so
// entering one also undoes what the state before it showed.
Handle<Animator> SlotMotion(Node& slot, const SlotLook& look) {
    const auto state = [&](std::string name, Color color, bool done, bool selected) {
        // The tint starts from the colour the panel has at that moment, in place of its first key,
        // so going from gold to the completed colour does not jump through paper.
        std::vector<Track> tracks{track::Tint(look.panel, {{0s, theme::colors::Paper}, {0.2s, color}}).FromCurrent(),
                                  track::Active(look.check, {{0s, done}}), track::Active(look.today, {{0s, selected}}),
                                  track::Alpha(look.panel, {{0s, 1}})};
        // One breath as the day is selected, then stillness: a calendar left open draws only its countdown.
        if (selected) {
            tracks.push_back(track::Scale(slot, {{0s, 1}, {0.6s, 1.04F, Ease::InOutQuad}, {1.2s, 1, Ease::InOutQuad}}));
        }
        // OutBack goes a little past full size before it settles, so the mark pops in.
        if (done) tracks.push_back(track::Scale(look.check, {{0s, 0.4F}, {0.3s, 1, Ease::OutBack}}));
        return AnimatorState{.name = std::move(name), .tracks = std::move(tracks)};
    };
    // The trigger names must match what TriggerOf returns, letter for letter; the states' own
    // names are capitalised.
    return slot.Add<Animator>(Animator::Options{.states = {state("Future", theme::colors::Paper, false, false),
                                                           state("Selected", theme::colors::Gold, false, true),
                                                           state("Completed", theme::colors::Well, true, false)},
                                                .transitions = {{.to = "Future", .trigger = "future"},
                                                                {.to = "Selected", .trigger = "selected"},
                                                                {.to = "Completed", .trigger = "completed"}}});
}

SlotLook BuildSlotLook(Node& slot, const Placement& rewardsPlacement) {
    SlotLook look{.panel = theme::Panel(slot, Placement::Fill(), {.radius = 40})};
    look.rewards = slot.AddChild("Rewards", rewardsPlacement);
    look.check = slot.AddChild("Done", {.size = Vec2(120)});
    // A radius of 60 on a square of 120 makes a full disc.
    look.check->Add<Shape>(Shape::Options{.color = theme::colors::Teal, .radius = 60, .raycastTarget = false});
    theme::Icon(*look.check, {}, "check", theme::colors::Card);
    const auto today = theme::Badge(slot, {.anchor = Anchor::Top, .offset = {0, TodayRise}},
                                    {.name = "Today", .color = theme::colors::Coral});
    LocalizedText::Attach(today.label, LocalizationKeys::DailyToday);
    look.today = today.node;
    return look;
}

Handle<Text> DayLabel(Node& slot) {
    // The negative width means the slot's width less 24. The label takes up 20 to 80 below the top
    // edge, just above the rewards, which begin at 90.
    const auto label =
        theme::Label(slot, theme::styles::Heading, {.size = {-24, 60}, .anchor = Anchor::TopEdge, .offset = {0, -20}});
    label->GetNode().SetName("Day");
    label->SetFontSize(40);
    return label;
}

Handle<BaseDaySlotView> BuildAmountSlot(Node& row, float width) {
    const auto slot = row.AddChild("Day", {.size = {width, SlotHeight}});
    // The insets leave 330 - 90 - 24 = 216 of height, enough for a big reward's 188.
    const SlotLook look = BuildSlotLook(*slot, Placement::Fill({.bottom = 24, .top = 90}));
    const auto anchor = look.rewards->AddChild("Anchor", Placement::Fill());
    // Centred, so that a reward alone stands in the middle and two stand side by side.
    anchor->Add<RowLayout>(RowLayout::Options{.spacing = 4, .align = Align::Center});
    // Rewards go two to an anchor and Setup places at most two, so this one would be used from a
    // third reward on.
    const auto spare = look.rewards->AddChild("Anchor", Placement::Fill());
    spare->Add<RowLayout>(RowLayout::Options{.spacing = 4, .align = Align::Center});
    BaseDaySlotView::Parts parts{.slotAnimator = SlotMotion(*slot, look),
                                 .spriteConfiguration = RewardIcons(row),
                                 .dayNumText = DayLabel(*slot),
                                 .dayNumTextId = LocalizationKeys::DailyDay,
                                 .content = {anchor, spare}};
    // Small comes before big. Both templates have the same type, so the compiler would not notice
    // a swap.
    return slot->Add<AmountSlotView>(std::move(parts), Template("Reward", BuildSmallReward),
                                     Template("Reward", BuildBigReward));
}

Handle<BaseDaySlotView> BuildLimitedSlot(Node& row) {
    const auto slot = row.AddChild("LastDay", Placement::Fill());
    // Insets of 36 above and below leave 330 - 72 = 258, exactly the side of the square frame.
    const SlotLook look = BuildSlotLook(*slot, Placement::Fill({.left = 40, .bottom = 36, .right = 40, .top = 36}));
    const auto frame =
        theme::Card(*look.rewards, {.size = {258, 258}, .anchor = Anchor::Left}, {.name = "Frame", .radius = 32});
    const auto picture = frame->AddChild("Picture", Placement::Fill(Insets::Symmetric(14, 14)));
    // The library's picture shows until SetLimitedSprite brings the loaded one, and stays if none
    // comes.
    const auto image = picture->Add<Image>(Image::Options{
        .sprite = row.GetScene().Art().GetSprite("daily/limited"), .keepAspect = true, .raycastTarget = false});
    // The view sits on the frame, not on the picture inside it, so hiding or scaling the reward
    // takes the frame along. At 1.12 the frame's 258 becomes about 289, still within the row's
    // 330.
    const auto reward = frame->Add<LimitedDayRewardView>(
        LimitedDayRewardView::Parts{.rect = frame, .image = image, .bigScale = Vec2(1.12F)});

    // The label and the caption stand beside the frame, 40 above and 40 below the middle. With
    // heights of 70 and 60 that leaves 15 between them.
    const auto label = theme::Label(*look.rewards, theme::styles::Heading,
                                    {.size = {480, 70}, .anchor = Anchor::Right, .offset = {0, 40}});
    label->SetAlign(Align::Left);
    label->GetNode().SetName("Day");
    const auto caption =
        theme::Caption(*look.rewards, {.size = {480, 60}, .anchor = Anchor::Right, .offset = {0, -40}});
    caption->SetAlign(Align::Left);
    // Soft ink is too faint on the gold of the day to collect.
    caption->SetColor(theme::colors::Ink);
    LocalizedText::Attach(caption, LocalizationKeys::DailyLimited);
    // The frame is the one anchor, so GetRewardViewPosition answers for index 0 and gives null
    // beyond it.
    BaseDaySlotView::Parts parts{.slotAnimator = SlotMotion(*slot, look),
                                 .spriteConfiguration = RewardIcons(row),
                                 .dayNumText = label,
                                 .dayNumTextId = LocalizationKeys::DailyDay,
                                 .content = {frame}};
    return slot->Add<LimitedBaseDaySlotView>(std::move(parts), reward);
}

}  // namespace

Handle<DaySlotsContainer> BuildCalendar(Node& root, float width) {
    std::vector<Handle<DaySlotsRaw>> rows;
    // Three slots have two gaps between them: a width of 996 gives (996 - 96) / 3 = 300 for each.
    const float slotWidth = (width - SlotGap * (SlotsInRow - 1)) / SlotsInRow;
    // The bound is inclusive: the round after the ordinary rows builds the last day's. Rows start
    // at 0, 378 and 756 below the top, and the last ends at 1086.
    for (int index = 0; index <= OrdinaryRows; ++index) {
        const auto row = root.AddChild(
            "Week",
            {.size = {0, SlotHeight}, .anchor = Anchor::TopEdge, .offset = {0, -index * (SlotHeight + SlotGap)}});
        std::vector<Handle<BaseDaySlotView>> slots;
        if (index < OrdinaryRows) {
            row->Add<RowLayout>(RowLayout::Options{.spacing = SlotGap, .align = Align::Center});
            for (int slot = 0; slot < SlotsInRow; ++slot) slots.push_back(BuildAmountSlot(*row, slotWidth));
        } else {
            slots.push_back(BuildLimitedSlot(*row));
        }
        // The order of rows and slots matters: DaysBuilderService counts days along it and takes
        // the first slot of the last row as the limited one.
        rows.push_back(row->Add<DaySlotsRaw>(std::move(slots)));
    }
    return root.Add<DaySlotsContainer>(std::move(rows));
}

}  // namespace quillon
