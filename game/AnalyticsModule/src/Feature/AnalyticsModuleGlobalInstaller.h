/*
 * Splits the module's bindings in two: a plain struct for the implementations, passed to the base
 * as template argument, and the global installer that adds the getters.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct AnalyticsModuleInstaller {
    void InstallBindings(Container& container);
};

class AnalyticsModuleGlobalInstaller final : public GlobalInstallerBase<AnalyticsModuleInstaller> {
public:
    AnalyticsModuleGlobalInstaller() : GlobalInstallerBase("AnalyticsModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
