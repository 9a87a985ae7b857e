#pragma once

#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"
#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using ProgressiveGameplayModuleInstaller = GameplayModuleInstaller;

class GameplayModuleGlobalInstaller final : public GlobalInstallerBase<ProgressiveGameplayModuleInstaller> {
public:
    GameplayModuleGlobalInstaller() : GlobalInstallerBase("GameplayModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
