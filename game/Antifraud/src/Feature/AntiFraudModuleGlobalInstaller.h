/*
 * Declares the module's installer, which has no private bindings: its services are bound directly
 * in the global InstallBindings.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using AntiFraudModuleInstaller = NoPrivateBindings;

class AntiFraudModuleGlobalInstaller final : public GlobalInstallerBase<AntiFraudModuleInstaller> {
public:
    AntiFraudModuleGlobalInstaller() : GlobalInstallerBase("AntiFraudModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
