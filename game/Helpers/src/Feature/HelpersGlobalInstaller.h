/*
 * Declares the module's inner installer and the global one that wraps it under the name "Helpers"
 * and exposes its services outside.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct HelpersInstaller {
    void InstallBindings(Container& container);
};

class HelpersGlobalInstaller final : public GlobalInstallerBase<HelpersInstaller> {
public:
    HelpersGlobalInstaller() : GlobalInstallerBase("Helpers") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
