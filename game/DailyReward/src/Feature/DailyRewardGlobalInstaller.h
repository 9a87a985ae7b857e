#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class DailyRewardGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    DailyRewardGlobalInstaller() : GlobalInstallerBase("DailyReward") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
