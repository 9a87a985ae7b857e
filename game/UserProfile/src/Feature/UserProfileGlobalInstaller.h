#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct UserProfileModuleInstaller {
    void InstallBindings(Container& container);
};

/// The player's account, saved state and inventory, the trusted clock, and install attribution.
class UserProfileGlobalInstaller final : public GlobalInstallerBase<UserProfileModuleInstaller> {
public:
    UserProfileGlobalInstaller() : GlobalInstallerBase("UserProfile") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
