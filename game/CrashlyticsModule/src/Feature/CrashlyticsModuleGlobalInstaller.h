/*
 * Declares the installer that gives its base the module's name and overrides `InstallBindings` to
 * add the crash reporting service.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using CrashlyticsModuleInstaller = NoPrivateBindings;

class CrashlyticsModuleGlobalInstaller final : public GlobalInstallerBase<CrashlyticsModuleInstaller> {
public:
    CrashlyticsModuleGlobalInstaller() : GlobalInstallerBase("CrashlyticsModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
