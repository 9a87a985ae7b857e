#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

/// The place of the lobby's icon overlay. Its presenter and its icons bind themselves here as they come.
class IconsContainerGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    IconsContainerGlobalInstaller() : GlobalInstallerBase("IconsContainer") {}
};

}  // namespace quillon
