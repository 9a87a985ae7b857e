/*
 * Declares the installer of the core services, which has global bindings and no private ones, as
 * NoPrivateBindings says.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using CoreInstaller = NoPrivateBindings;

class CoreGlobalInstaller final : public GlobalInstallerBase<CoreInstaller> {
public:
    CoreGlobalInstaller() : GlobalInstallerBase("CoreModuleContainer") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
