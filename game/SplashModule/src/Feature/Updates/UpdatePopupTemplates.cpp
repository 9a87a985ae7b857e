/*
 * Builds the node trees of both update popups from one shared card and attaches the matching view
 * to the root. The two differ in their texts and in whether there is a close button. The card
 * returns handles to its controls, and each builder passes on those that its view listens to.
 */
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/SplashModule/src/Feature/Updates/ForceUpdatePopupView.h"
#include "game/SplashModule/src/Feature/Updates/UpdateAppPopupView.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

// The ids are localization keys, not texts to display.
struct UpdateCardOptions {
    const char* titleId;
    const char* descriptionId;
    const char* buttonId;
    bool closeButton;
};

// Keeps the popup's parts beside the update button, because the optional popup also needs the
// background and the close button.
struct UpdateCard {
    theme::PopupParts popup;
    Handle<Button> update;
};

UpdateCard BuildUpdateCard(Node& root, const UpdateCardOptions& options) {
    const auto popup = theme::Popup(root, {.size = {900, 940}, .closeButton = options.closeButton});
    Node& content = *popup.content;
    theme::Emblem(content, "update");
    // The description fills the content between the emblem with its gap above and 182 units kept
    // free below, where the update button is anchored.
    const auto description =
        theme::Body(content, Placement::Fill({.bottom = 182, .top = theme::EmblemSize + theme::Gap}));
    const auto update = theme::TextButton(content, {.anchor = Anchor::Bottom}, {.name = "Update", .icon = "download"});

    LocalizedText::Attach(popup.title, options.titleId);
    LocalizedText::Attach(description, options.descriptionId);
    LocalizedText::Attach(update.label, options.buttonId);
    return {popup, update.button};
}

}  // namespace

Handle<ForceUpdatePopupView> BuildForceUpdatePopup(Node& root) {
    const UpdateCard card = BuildUpdateCard(root, {.titleId = LocalizationKeys::ForceUpdateTitle,
                                                   .descriptionId = LocalizationKeys::ForceUpdateDesc,
                                                   .buttonId = LocalizationKeys::ForceUpdateUpdBtn,

                                                   .closeButton = false});
    // The background and close button are not passed on, so this view has no handle through which
    // a click could dismiss it.
    return root.Add<ForceUpdatePopupView>(ForceUpdatePopupView::Parts{.updateBtn = card.update});
}

Handle<UpdateAppPopupView> BuildUpdateAppPopup(Node& root) {
    const UpdateCard card = BuildUpdateCard(root, {.titleId = LocalizationKeys::SoftUpdateTitle,
                                                   .descriptionId = LocalizationKeys::SoftUpdateDesc,
                                                   .buttonId = LocalizationKeys::SoftUpdateUpdBtn,

                                                   .closeButton = true});
    // The view subscribes to closeBtn, so the card above must be built with closeButton set to
    // true.
    return root.Add<UpdateAppPopupView>(UpdateAppPopupView::Parts{
        .background = card.popup.background, .updateBtn = card.update, .closeBtn = card.popup.closeButton});
}

}  // namespace quillon
