/*
 * Passes the popup's two events on to the presenter's handlers, and composes the mail link that
 * opens when the player asks for support.
 */
#include "game/ErrorsModule/src/Feature/ErrorPopupPresenter.h"

#include <fmt/format.h>

#include "engine/net/Url.h"

namespace quillon {

// Just the support address is copied out of `addresses`, which isn't kept.
ErrorPopupPresenter::ErrorPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                         std::shared_ptr<IUserProfile> userProfile,
                                         std::shared_ptr<IApplication> application,
                                         const std::shared_ptr<ServiceAddresses>& addresses)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      userProfile_(std::move(userProfile)),
      application_(std::move(application)),
      supportEmail_(addresses->supportEmail) {}

// The texts are encoded because a space or an "&" in them would break the link: "User ID 7"
// becomes "User%20ID%207". The address goes in as it is.
std::string ErrorPopupPresenter::SupportLink(std::string_view address, const std::string& userId) {
    return fmt::format("mailto:{}?subject={}&body={}", address, PercentEncode("Support User ID " + userId),
                       PercentEncode("User ID " + userId));
}

void ErrorPopupPresenter::AfterSpawn() {
    subscriptions_ += PopupView()->OnSupportPressed.Subscribe([this] { OnSupportPressed(); });
    subscriptions_ += PopupView()->OnClosePressed.Subscribe([this] { ClosePopup(); });
}

}  // namespace quillon
