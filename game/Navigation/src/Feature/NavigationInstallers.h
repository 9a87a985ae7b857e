#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using NavigationInstaller = NoPrivateBindings;

/// The module of the route table and the constants, which need no bindings.
class NavigationGlobalInstaller final : public GlobalInstallerBase<NavigationInstaller> {
public:
    NavigationGlobalInstaller() : GlobalInstallerBase("Navigation") {}
};

struct NavigationModuleInstaller {
    void InstallBindings(Container& container);
};

class NavigationModuleGlobalInstaller final : public GlobalInstallerBase<NavigationModuleInstaller> {
public:
    NavigationModuleGlobalInstaller() : GlobalInstallerBase("Navigation subcontainer") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
