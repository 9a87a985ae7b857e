#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct SplashModuleInstaller {
    void InstallBindings(Container& container);
};

/// The loading screen, the commands that run behind it, and the update popups.
class SplashModuleGlobalInstaller final : public GlobalInstallerBase<SplashModuleInstaller> {
public:
    SplashModuleGlobalInstaller() : GlobalInstallerBase("SplashModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
