/*
 * Declares the tutorial's two installers: a plain one for the level's own bindings, and a global
 * one that takes it as template argument and adds the route and the view template.
 */
#pragma once

#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"
#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

/// The common bindings, and the tutorial's guide.
struct TutorialGameplayModuleInstaller {
    void InstallBindings(Container& container);
};

class TutorialGameplayModuleGlobalInstaller final : public GlobalInstallerBase<TutorialGameplayModuleInstaller> {
public:
    TutorialGameplayModuleGlobalInstaller() : GlobalInstallerBase("TutorialGameplayModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
