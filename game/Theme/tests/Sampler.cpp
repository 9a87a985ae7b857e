/*
 * Lays out three sample screens from the theme's widgets, for tests to measure and draw. The
 * private helpers each fill a part of a page or list, often through Row, which spaces its children
 * by Gap. BuildSettings calls BuildWidgets and puts a popup over the result, so its screen holds
 * both. No callbacks are attached here: the controls show states, not behaviour.
 */
#include "game/Theme/tests/Sampler.h"

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/UserFolders.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Theme/Theme.h"

namespace quillon::theme::sampler {
namespace {

constexpr float Width = 984;

Node& Row(Node& parent, float height) {
    Node& row = *parent.AddChild("Row", {.size = {Width, height}});
    row.Add<RowLayout>(RowLayout::Options{.spacing = Gap});
    return row;
}

void AddTexts(Node& page) {
    Node& card = *Card(page, {.size = {Width, 430}});
    card.Add<ColumnLayout>(ColumnLayout::Options{.spacing = 10});
    Heading(card, {}, "The sleepy fox");
    Body(card, {.size = {860, 130}}, "Drag each piece to its place, one colour after another, and a picture appears.");
    Node& row = Row(card, 84);
    ProgressBar(row, {.size = {620, 0}}, {.value = 0.6F});
    Number(row, {.size = {190, 0}}, "12/20");
    Caption(card, {}, "Eight more levels to your next gift");
}

void AddButtons(Node& page) {
    // (984 - 32) / 2 = 476, so two buttons and the gap between them fill a row. The height of zero
    // leaves the button its usual one.
    const Placement half{.size = {(Width - Gap) / 2, 0}};
    Node& first = Row(page, ButtonSize.y);
    TextButton(first, half, {.label = "Play", .icon = "play"});
    TextButton(first, half, {.kind = ButtonKind::Secondary, .label = "Not now"});
    Node& second = Row(page, ButtonSize.y);
    TextButton(second, half, {.kind = ButtonKind::Hint, .label = "Free hint", .icon = "video"});
    TextButton(second, half, {.kind = ButtonKind::Reward, .label = "Collect", .icon = "gift"});
    Node& third = Row(page, ButtonSize.y);
    TextButton(third, half, {.label = "Locked", .icon = "lock"}).button->SetInteractable(false);
    // Much the longest button label here, so it puts the checks for overflow and for the least
    // text size to work.
    TextButton(third, half, {.label = "Verbindung wiederherstellen", .icon = "update"});
}

void AddSmallControls(Node& page) {
    Node& row = Row(page, 150);
    const auto hint = IconButton(row, {}, {.kind = ButtonKind::Hint, .icon = "hint"});
    Badge(*hint.face, {.anchor = Anchor::TopRight, .offset = {22, 22}}, {.text = "3"});
    IconButton(row, {}, {.icon = "reset"}).button->SetInteractable(false);
    Toggle(row, {}, {.isOn = true});
    Toggle(row, {});
    Badge(row, {}, {.text = "New", .color = colors::Teal, .textColor = Color::White});

    Node& bars = Row(page, 44);
    for (const float value : {0.0F, 0.01F, 1.0F}) {
        ProgressBar(bars, {.size = {(Width - 2 * Gap) / 3, 0}}, {.value = value, .color = colors::Gold});
    }
}

void AddIcons(Node& page) {
    // A directory is listed in no particular order. The set sorts the names, so the icons keep
    // their places from run to run, and files that differ only in their extension count once.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "resources/sprites/icons")) {
        names.insert(file.path().stem());
    }
    Node& card = *Card(page, {.size = {Width, 300}});
    // The padding leaves 920 x 236, room for 12 columns and 3 rows: 12 * 56 + 11 * 20 = 892 and 3
    // * 56 + 2 * 28 = 224.
    card.Add<GridLayout>(GridLayout::Options{.cellSize = Vec2(56), .spacing = {20, 28}, .padding = Insets::All(Gap)});
    for (const auto& name : names) Icon(card, {}, name);
}

void AddSwitch(Node& list, const std::string& label, const std::string& icon, bool isOn) {
    Node& row = Panel(list, {.size = {0, 150}})->GetNode();
    Icon(row, {.anchor = Anchor::Left, .offset = {40, 0}}, icon);
    // On the left, 40 + 72 for the icon and a gap of 32 make 144. On the right, 32 + 170 for the
    // switch leave 18 of the 220 free.
    Heading(row, Placement::Fill({.left = 144, .right = 220}), label)->SetAlign(Align::Left);
    Toggle(row, {.anchor = Anchor::Right, .offset = {-Gap, 0}}, {.isOn = isOn});
}

}  // namespace

void BuildWelcome(Node& root) {
    Backdrop(root);
    Logo(root, {.offset = {0, 200}});
    ProgressBar(root, {.offset = {0, -440}}, {.value = 0.7F});
    Caption(root, {.offset = {0, -520}}, "Sorting the pieces…");
}

void BuildWidgets(Node& root) {
    Backdrop(root);
    Node& page = *root.AddChild("Page");
    page.Add<ColumnLayout>(ColumnLayout::Options{.spacing = Gap});
    Node& header = Row(page, 140);
    IconButton(header, {}, {.icon = "back"});
    Title(header, {.size = {Width - 2 * (LeastTapSize + Gap), 0}}, "Forest friends");
    IconButton(header, {}, {.icon = "settings"});
    AddTexts(page);
    AddButtons(page);
    AddSmallControls(page);
    AddIcons(page);
}

void BuildSettings(Node& root) {
    BuildWidgets(root);
    // The content is 956 - 260 = 696 high. Two switches of 150 and three gaps of 32 leave 300 for
    // the two buttons.
    Node& list = *Popup(*root.AddChild("Settings"), {.size = {900, 956}, .title = "Settings"}).content;
    list.Add<ColumnLayout>(ColumnLayout::Options{.spacing = Gap, .width = ChildSize::Fill});
    AddSwitch(list, "Sound", "sound", true);
    AddSwitch(list, "Music", "music", false);
    TextButton(list, {}, {.kind = ButtonKind::Secondary, .label = "Write to us", .icon = "mail"});
    TextButton(list, {}, {.label = "Back to the lobby", .icon = "home"});
}

}  // namespace quillon::theme::sampler
