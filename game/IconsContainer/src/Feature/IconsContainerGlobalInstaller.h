#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct IconsContainerInstaller {
    void InstallBindings(Container& container);
};

class IconsContainerGlobalInstaller final : public GlobalInstallerBase<IconsContainerInstaller> {
public:
    IconsContainerGlobalInstaller() : GlobalInstallerBase("IconsContainer") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
