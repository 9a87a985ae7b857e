/*
 * Declares the installer that binds the configurations manager and one shared instance of each
 * configuration class.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class ConfigurationsGlobalInstaller : public GlobalInstallerBase<NoPrivateBindings> {
public:
    ConfigurationsGlobalInstaller() : GlobalInstallerBase("Configurations") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
