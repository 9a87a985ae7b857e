/*
 * Declares the installer that puts the advertising module's services into the container; the
 * module has no private bindings of its own.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using AdvertisementModuleInstaller = NoPrivateBindings;

class AdvertisementModuleGlobalInstaller final : public GlobalInstallerBase<AdvertisementModuleInstaller> {
public:
    AdvertisementModuleGlobalInstaller() : GlobalInstallerBase("AdvertisementModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
