/*
 * Installs the tracking permission service as a single, bound directly because the module has no
 * private bindings; the base installer runs first.
 */
#pragma once

#include "game/AppTrackingTransparencyModule/src/Feature/AppTrackingTransparencyService.h"
#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class AppTrackingTransparencyModuleGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    AppTrackingTransparencyModuleGlobalInstaller() : GlobalInstallerBase("AppTrackingTransparencyModule") {}

    void InstallBindings(Container& container) override {
        GlobalInstallerBase::InstallBindings(container);
        container.Bind<IAppTrackingTransparencyService>().To<AppTrackingTransparencyService>().AsSingle();
    }
};

}  // namespace quillon
