/*
 * Registers the daily reward feature with the container at two lifetimes. The model is bound once
 * and shared, while the presenter, the days builder and the reward giver are made again for each
 * resolve. Opening the popup route therefore gets fresh objects that all work on the same saved
 * progression.
 */
#include "game/DailyReward/src/Feature/DailyRewardGlobalInstaller.h"

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/DailyReward/src/Feature/Calendar/DaysBuilderService.h"
#include "game/DailyReward/src/Feature/Model/DailyModel.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardGiver.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardPopUpPresenter.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardTemplates.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IPuzzlesHandlerService.h"
#include "game/Navigation/src/Infrastructure/Presenters/INavigationRoutePresenter.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupsViewsSpawner.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardSchedulerCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

// Transient bindings keep no state between openings: a builder's laid-out days and a giver's view
// belong to one popup.
void DailyRewardInstaller::InstallBindings(Container& container) {
    container.Bind<DailyRewardPopUpPresenter>().ToSelf().AsTransient();
    container.Bind<DaysBuilderService>().ToSelf().AsTransient();
    container.Bind<DailyRewardGiver>().ToSelf().AsTransient();
}

void DailyRewardGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    BindRoute<DailyRewardPopUpPresenter>(container, NavigationRoutes::DailyRewardPopup, SubContainerInstanceGetter());
    // Both interfaces lead to one instance, so the object that is disposed is the one whose timer
    // and subscriptions were in use.
    container.Bind<IDailyModel, IDisposable>().To<DailyModel>().AsSingle();
    RegisterTemplate(container, DailyRewardBaseView::Key, BuildDailyRewardPopup);
}

}  // namespace quillon
