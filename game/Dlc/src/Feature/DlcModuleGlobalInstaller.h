#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using DlcModuleInstaller = NoPrivateBindings;

/// Its sub-container shares a name with that of the ads, so neither may be resolved by it.
class DlcModuleGlobalInstaller final : public GlobalInstallerBase<DlcModuleInstaller> {
public:
    DlcModuleGlobalInstaller() : GlobalInstallerBase("AdvertisementModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
