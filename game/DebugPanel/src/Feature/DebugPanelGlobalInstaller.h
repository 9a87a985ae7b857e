/*
 * Declares the installer of the options panel and its cheats, which gives its base the name
 * "DebugPanel" and adds no private bindings.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class DebugPanelGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    DebugPanelGlobalInstaller() : GlobalInstallerBase("DebugPanel") {}

    void InstallBindings(Container& container) override;

private:
    template <class Cheat>
    static void BindCheat(Container& container);
};

}  // namespace quillon
