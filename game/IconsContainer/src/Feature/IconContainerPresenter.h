#pragma once

#include <memory>
#include <vector>

#include "game/IconsContainer/src/Feature/IconContainerView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

class IDailyModel;
class IUserProfile;

/// Stays open for the whole run, and shows its icons over the lobby alone, once the lobby tutorial is passed. The
/// first time they show, the daily reward starts.
class IconContainerPresenter final : public PopupPresenter<IconContainerView> {
public:
    IconContainerPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                           std::shared_ptr<IDailyModel> dailyModel, std::shared_ptr<IUserProfile> userProfile);

    bool CanShowIcons() const;

private:
    std::string PopupViewPrefabKey() const override { return IconContainerView::Key; }
    void AfterSpawn() override;
    Task<> AfterClose() override;

    void RouteOpened(Route route);
    void RouteClosed(Route route);
    void ShowIcons(bool shown);
    void TryStartDailyFeature();

    std::shared_ptr<IDailyModel> dailyModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    /// Opened and not yet closed since the overlay came, each once.
    std::vector<Route> openedRoutes_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
