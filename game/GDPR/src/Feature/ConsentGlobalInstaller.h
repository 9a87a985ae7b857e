/*
 * Declares the installer of the consent module, which binds in the global container and has
 * nothing private.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class ConsentGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    ConsentGlobalInstaller() : GlobalInstallerBase("Consent") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
