#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

/// What each opening of the calendar makes anew.
struct DailyRewardInstaller {
    void InstallBindings(Container& container);
};

class DailyRewardGlobalInstaller final : public GlobalInstallerBase<DailyRewardInstaller> {
public:
    DailyRewardGlobalInstaller() : GlobalInstallerBase("DailyReward") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
