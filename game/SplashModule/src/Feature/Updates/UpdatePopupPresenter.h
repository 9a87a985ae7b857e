/*
 * Holds what the update popups share: opening the store link, naming the view's prefab and
 * dropping subscriptions after the close. A derived presenter adds its view's events to
 * subscriptions_ in AfterSpawn, and the View type must supply a static Key.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/shell/IApplication.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

/// A popup that leads to the store link among its route's parameters, and stays open meanwhile.
template <class View>
class UpdatePopupPresenter : public PopupPresenter<View> {
public:
    UpdatePopupPresenter(std::shared_ptr<IPopupsViewsSpawner> spawner, std::shared_ptr<IApplication> application)
        : PopupPresenter<View>(std::move(spawner)), application_(std::move(application)) {}

protected:
    void UpdateApp() const {
        // The route has to be opened with a string under GoToUrlKey, as the link has no other
        // source.
        application_->OpenUrl(this->template GetRouteParameter<std::string>(NavigationParams::GoToUrlKey));
    }

    Subscriptions subscriptions_;

private:
    std::string PopupViewPrefabKey() const final { return View::Key; }

    Task<> AfterClose() final {
        // The handlers capture the presenter, so they go as soon as the popup has closed.
        subscriptions_.Clear();
        return {};
    }

    std::shared_ptr<IApplication> application_;
};

}  // namespace quillon
