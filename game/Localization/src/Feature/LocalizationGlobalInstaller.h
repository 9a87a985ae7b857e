/*
 * Declares a global installer without private bindings that hands its base the name
 * "LocalizationService" and overrides `InstallBindings`.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class LocalizationGlobalInstaller : public GlobalInstallerBase<NoPrivateBindings> {
public:
    LocalizationGlobalInstaller() : GlobalInstallerBase("LocalizationService") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
