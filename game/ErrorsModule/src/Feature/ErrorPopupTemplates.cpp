/*
 * Builds the node trees of the module's three error popups out of the theme's parts and hands
 * their handles to the views. Small helpers place the message under the emblem and stack the
 * buttons from the bottom up. Two of the popups get their texts here, in the player's language;
 * the third is built with empty labels for its presenter to fill.
 */
#include "game/ErrorsModule/src/Feature/ConnectionErrorPopupView.h"
#include "game/ErrorsModule/src/Feature/ErrorPopupView.h"
#include "game/ErrorsModule/src/Feature/SaveErrorPopupView.h"
#include "game/GameCommon/src/Infrastructure/Texts/BuiltInText.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

// The languages stand in a fixed order in each of these: English, German, Spanish. Nothing but the
// position tells them apart.
constexpr BuiltInText NoConnection{"No connection", "Keine Verbindung", "Sin conexión"};
constexpr BuiltInText CheckConnection{"Please check your internet connection and try again.",
                                      "Bitte prüfe deine Internetverbindung und versuche es noch einmal.",
                                      "Comprueba tu conexión a internet y vuelve a intentarlo."};
constexpr BuiltInText TryAgain{"Try again", "Erneut versuchen", "Reintentar"};

constexpr BuiltInText Oops{"Oops!", "Hoppla!", "¡Vaya!"};
constexpr BuiltInText WentWrong{"Something went wrong. If it happens again, please write to us.",
                                "Etwas ist schiefgelaufen. Wenn das wieder passiert, schreib uns bitte.",
                                "Algo ha salido mal. Si vuelve a pasar, escríbenos."};
constexpr BuiltInText Okay{"OK", "OK", "Aceptar"};
constexpr BuiltInText WriteToUs{"Write to us", "Schreib uns", "Escríbenos"};

// The width is this file's own, the height is the theme's, so rows of buttons follow a change of
// the theme.
constexpr Vec2 ButtonSize{680, theme::ButtonSize.y};

// Starts below the emblem and one gap. The offset is negative because it runs down from the top
// edge. A longer text needs a greater height and a taller card, as neither is worked out from the
// text.
Handle<Text> AddMessage(Node& content, const BuiltInText& text, float height = 190) {
    const auto message = theme::Body(
        content, {.size = {0, height}, .anchor = Anchor::TopEdge, .offset = {0, -theme::EmblemSize - theme::Gap}});
    text.ShowOn(*message);
    return message;
}

/// Rows count from the bottom.
theme::ButtonParts AddButton(Node& content, int row, std::string_view label, theme::ButtonOptions options) {
    // Replaces any label that the caller put into `options`.
    options.label = label;
    // Row 0 sits at the very bottom, and row 1 is lifted by one button's height and one gap.
    const Vec2 offset{0, row * (ButtonSize.y + theme::Gap)};
    return theme::TextButton(content, {.size = ButtonSize, .anchor = Anchor::Bottom, .offset = offset}, options);
}

// Creates the button with the English text, then lets `ShowOn` put the text on the label that came
// back.
theme::ButtonParts AddButton(Node& content, int row, const BuiltInText& text, theme::ButtonOptions options) {
    auto parts = AddButton(content, row, text.english, std::move(options));
    text.ShowOn(*parts.label);
    return parts;
}

}  // namespace

/// Its presenter sets every text, as they depend on what failed and when.
Handle<SaveErrorPopupView> BuildSaveErrorPopup(Node& root) {
    // Used for the message and again for the place of the folder line, so the two can't drift
    // apart.
    constexpr float MessageHeight = 360;
    const auto popup = theme::Popup(root, {.size = {900, 1460}});
    theme::Emblem(*popup.content, "warning");
    const auto message = theme::Body(
        *popup.content,
        {.size = {0, MessageHeight}, .anchor = Anchor::TopEdge, .offset = {0, -theme::EmblemSize - theme::Gap}});
    // Below the emblem, the message and a gap after each of them. The path of the data folder goes
    // here.
    const auto folder =
        theme::Caption(*popup.content, {.size = {0, 100},
                                        .anchor = Anchor::TopEdge,
                                        .offset = {0, -theme::EmblemSize - MessageHeight - 2 * theme::Gap}});
    // "PlayOn" and "Quit" share the bottom row, so only one of them can be shown at a time. Which
    // one depends on whether the popup opens in play or at launch. The labels stay empty until the
    // presenter's texts arrive.
    const auto playOn = AddButton(*popup.content, 0, "", {.name = "PlayOn"});
    const auto retry = AddButton(*popup.content, 1, "", {.name = "Retry"});
    const auto quit = AddButton(*popup.content, 0, "", {.name = "Quit", .kind = theme::ButtonKind::Secondary});
    // `playCardCut` is the height of one row of buttons with its gap, worked out the same way as
    // in `AddButton`, so it keeps in step with the rows.
    return root.Add<SaveErrorPopupView>(SaveErrorPopupView::Parts{.background = popup.background,
                                                                  .card = popup.card,
                                                                  .playCardCut = ButtonSize.y + theme::Gap,
                                                                  .closeButton = popup.closeButton,
                                                                  .title = popup.title,
                                                                  .message = message,
                                                                  .folder = folder,
                                                                  .playOnButton = playOn.button,
                                                                  .playOnLabel = playOn.label,
                                                                  .retryButton = retry.button,
                                                                  .retryLabel = retry.label,
                                                                  .quitButton = quit.button,
                                                                  .quitLabel = quit.label});
}

Handle<ConnectionErrorPopupView> BuildConnectionErrorPopup(Node& root) {
    // The card is 182 lower than that of `BuildErrorPopup`, which has the same height of message
    // but a second row of buttons.
    const auto popup = theme::Popup(root, {.size = {900, 930}});
    NoConnection.ShowOn(*popup.title);
    theme::Emblem(*popup.content, "no-connection");
    const auto message = AddMessage(*popup.content, CheckConnection);
    const auto retry = AddButton(*popup.content, 0, TryAgain, {.name = "Retry"});
    // The view has no title of its own: its `connectionLostText` is the popup's title, and its
    // `internetTooltipText` is the message under the emblem.
    return root.Add<ConnectionErrorPopupView>(ConnectionErrorPopupView::Parts{.background = popup.background,
                                                                              .retryButton = retry.button,
                                                                              .closeButton = popup.closeButton,
                                                                              .connectionLostText = popup.title,
                                                                              .reconnectBtnText = retry.label,
                                                                              .internetTooltipText = message});
}

Handle<ErrorPopupView> BuildErrorPopup(Node& root) {
    const auto popup = theme::Popup(root, {.size = {900, 1112}});
    Oops.ShowOn(*popup.title);
    theme::Emblem(*popup.content, "warning");
    const theme::ButtonOptions support{.name = "Support", .kind = theme::ButtonKind::Secondary, .icon = "mail"};
    // The calls inside the braces run in the order written, so the message is added to the content
    // first, then "Ok" in the upper row, then "Support" in the lower one. Moving a line here would
    // change the order of the children.
    return root.Add<ErrorPopupView>(
        ErrorPopupView::Parts{.errorTitle = popup.title,
                              .errorText = AddMessage(*popup.content, WentWrong),
                              .okButton = AddButton(*popup.content, 1, Okay, {.name = "Ok"}).button,
                              .supportButton = AddButton(*popup.content, 0, WriteToUs, support).button,
                              .closeButton = popup.closeButton});
}

}  // namespace quillon
