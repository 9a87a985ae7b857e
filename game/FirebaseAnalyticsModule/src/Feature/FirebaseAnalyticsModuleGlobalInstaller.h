/*
 * Declares the installer of the analytics module, which has no private bindings and so names
 * NoPrivateBindings as its inner installer.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using FirebaseAnalyticsModuleInstaller = NoPrivateBindings;

class FirebaseAnalyticsModuleGlobalInstaller final : public GlobalInstallerBase<FirebaseAnalyticsModuleInstaller> {
public:
    FirebaseAnalyticsModuleGlobalInstaller() : GlobalInstallerBase("FirebaseAnalyticsModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
