/*
 * Connects a question popup to its opener: three texts come in as route parameters once the view
 * has spawned, and the view's confirm and cancel events go back as the bool result.
 */
#pragma once

#include "game/Lobby/src/Feature/Prompts/AskPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

/// Closes with true when the player confirms, and otherwise with false.
class AskPopupPresenter final : public PopupPresenter<AskPopupView> {
public:
    explicit AskPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : PopupPresenter(std::move(popupsViewsSpawner)) {}

private:
    std::string PopupViewPrefabKey() const override { return AskPopupView::Key; }

    void AfterSpawn() override {
        subscriptions_ += PopupView()->OnConfirmPressed.Subscribe([this] { Close(true); });
        subscriptions_ += PopupView()->OnCancelPressed.Subscribe([this] { Close(false); });
        // All three parameters are read without a check, so the opener has to pass each one; an
        // empty string hides its label.
        PopupView()->SetLocalization(GetRouteParameter<std::string>(NavigationParams::AskPopupTitle),
                                     GetRouteParameter<std::string>(NavigationParams::AskPopupDesc),
                                     GetRouteParameter<std::string>(NavigationParams::AskPopupQuestion));
    }

    Task<> AfterClose() override {
        // The callbacks capture this presenter, so they are released once the popup has closed.
        subscriptions_.Clear();
        return {};
    }

    Subscriptions subscriptions_;
};

}  // namespace quillon
