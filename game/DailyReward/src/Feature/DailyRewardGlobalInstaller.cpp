#include "game/DailyReward/src/Feature/DailyRewardGlobalInstaller.h"

#include "game/DailyReward/src/Feature/IdleDailyModel.h"

namespace quillon {

void DailyRewardGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Bind<IDailyModel>().To<IdleDailyModel>().AsSingle();
}

}  // namespace quillon
