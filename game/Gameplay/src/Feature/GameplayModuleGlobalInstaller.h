#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using ProgressiveGameplayModuleInstaller = NoPrivateBindings;

class GameplayModuleGlobalInstaller final : public GlobalInstallerBase<ProgressiveGameplayModuleInstaller> {
public:
    GameplayModuleGlobalInstaller() : GlobalInstallerBase("GameplayModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
