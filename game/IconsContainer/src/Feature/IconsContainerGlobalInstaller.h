#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct IconsContainerInstaller {
    void InstallBindings(Container& container);
};

/// The place of the lobby's icon overlay. Its presenter and its icons bind themselves here as they come.
class IconsContainerGlobalInstaller final : public GlobalInstallerBase<IconsContainerInstaller> {
public:
    IconsContainerGlobalInstaller() : GlobalInstallerBase("IconsContainer") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
