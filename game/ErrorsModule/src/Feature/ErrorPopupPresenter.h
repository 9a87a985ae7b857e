/*
 * Declares the presenter of the general error popup. Pressing for support builds a link from the
 * player's id and the support address and has the application open it, while closing ends the
 * popup with false.
 */
#pragma once

#include <memory>

#include "engine/shell/IApplication.h"
#include "game/ErrorsModule/src/Feature/ErrorPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

/// Apologises, and offers to write to support. No route leads here yet.
class ErrorPopupPresenter final : public PopupPresenter<ErrorPopupView> {
public:
    ErrorPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                        std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IApplication> application,
                        const std::shared_ptr<ServiceAddresses>& addresses);

    // Works from its arguments alone, so it can be called without a popup.
    static std::string SupportLink(std::string_view address, const std::string& userId);

private:
    std::string PopupViewPrefabKey() const override { return ErrorPopupView::Key; }
    void AfterSpawn() override;

    // With no user id the link is still opened, and its subject and body then end after "User ID
    // ". The popup stays open.
    void OnSupportPressed() { application_->OpenUrl(SupportLink(supportEmail_, userProfile_->UserId().value_or(""))); }
    void ClosePopup() { Close(false); }

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IApplication> application_;
    std::string supportEmail_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
