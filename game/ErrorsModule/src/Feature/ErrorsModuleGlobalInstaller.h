/*
 * Declares the module's two installers: a plain one for the presenters, and a global one that
 * wraps it and adds the rest.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct ErrorsModuleInstaller {
    void InstallBindings(Container& container);
};

class ErrorsModuleGlobalInstaller final : public GlobalInstallerBase<ErrorsModuleInstaller> {
public:
    ErrorsModuleGlobalInstaller() : GlobalInstallerBase("ErrorsModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
