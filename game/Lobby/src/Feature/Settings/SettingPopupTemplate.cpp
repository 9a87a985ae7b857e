/*
 * Builds the settings popup's nodes in code and hands the view the parts it drives. Two switches
 * and two buttons are placed by row number from the top, and the card's height is worked out from
 * the same row constants, so a change to the rows has to be carried into that sum. Labels get
 * their text by localization key.
 */
#include "game/AudioModule/src/Infrastructure/ButtonTapSoundComponent.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/Settings/SettingPopupView.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

constexpr float RowHeight = 150;
constexpr float RowPitch = RowHeight + theme::Gap;

Placement Row(float index, float height = RowHeight) {
    return {.size = {0, height}, .anchor = Anchor::TopEdge, .offset = {0, -index * RowPitch}};
}

Handle<Toggle> AddSwitch(Node& content, float row, std::string name, std::string_view icon, const char* textId) {
    Node& panel = theme::Panel(content, Row(row), {.name = std::move(name)})->GetNode();
    theme::Icon(panel, {.anchor = Anchor::Left, .offset = {40, 0}}, icon);
    // The side margins keep the text clear of the icon on the left and the switch on the right.
    const auto label = theme::Heading(panel, Placement::Fill({.left = 144, .right = 210}));
    label->SetAlign(Align::Left);
    LocalizedText::Attach(label, textId);
    return theme::Toggle(panel, {.anchor = Anchor::Right, .offset = {-28, 0}});
}

Handle<Button> AddButton(Node& parent, const Placement& placement, const theme::ButtonOptions& options,
                         const char* textId) {
    const auto button = theme::TextButton(parent, placement, options);
    LocalizedText::Attach(button.label, textId);
    return button.button;
}

}  // namespace

Handle<SettingPopupView> BuildSettingPopup(Node& root) {
    using namespace LocalizationKeys;
    constexpr float FirstButtonRow = 2.15F;
    // The last row starts 3.15 pitches down and is one row high. With a gap of 20, for instance,
    // the height would be 260 + 3.15 * 170 + 150 = 945.5.
    const auto popup = theme::Popup(root, {.size = {900, 260 + (FirstButtonRow + 1) * RowPitch + RowHeight}});
    LocalizedText::Attach(popup.title, SettingsTitle);
    Node& content = *popup.content;
    // One pitch tall rather than one row, because `ForceRebuild` takes this node's height off the
    // card when it is hidden, and the gap has to go with the row.
    const auto goToLobby = content.AddChild("GoToLobby", Row(FirstButtonRow + 1, RowPitch));
    const auto goToLobbyButton = AddButton(*goToLobby, Row(0), {.icon = "home"}, SettingsLevelButton);
    // The switches and the support button get their tap sound from the presenter, which plays none
    // for this one.
    AddTapSound(goToLobbyButton);
    return root.Add<SettingPopupView>(SettingPopupView::Parts{
        .closeBgBtn = popup.background,
        .rect = popup.card,
        .musicBtn = AddSwitch(content, 0, "Music", "music", SettingsMusicBtn),
        .soundBtn = AddSwitch(content, 1, "Sound", "sound", SettingsSoundBtn),
        .closeBtn = popup.closeButton,
        .supportBtn =
            AddButton(content, Row(FirstButtonRow),
                      {.name = "Support", .kind = theme::ButtonKind::Secondary, .icon = "mail"}, SettingsSupportBtn),
        .goToLobbyBtn = goToLobbyButton,
        .goToLobbyElement = goToLobby,
        .popUpAnimator = popup.animator});
}

}  // namespace quillon
