#pragma once

#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"
#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

/// The common bindings, and the saving of a level's progress.
struct ProgressiveGameplayModuleInstaller {
    void InstallBindings(Container& container);
};

class GameplayModuleGlobalInstaller final : public GlobalInstallerBase<ProgressiveGameplayModuleInstaller> {
public:
    GameplayModuleGlobalInstaller() : GlobalInstallerBase("GameplayModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
