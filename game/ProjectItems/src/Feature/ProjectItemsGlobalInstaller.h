#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

/// The settings and collections themselves are bound by the configurations module, which fills them.
class ProjectItemsGlobalInstaller : public GlobalInstallerBase<NoPrivateBindings> {
public:
    ProjectItemsGlobalInstaller() : GlobalInstallerBase("ProjectItems") {}

    void InstallBindings(Container& container) override;
};

class ProjectItemsModuleGlobalInstaller : public GlobalInstallerBase<NoPrivateBindings> {
public:
    ProjectItemsModuleGlobalInstaller() : GlobalInstallerBase("ProjectItemsModule") {}
};

}  // namespace quillon
