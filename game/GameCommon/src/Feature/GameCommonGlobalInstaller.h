#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

struct GameCommonInstaller {
    void InstallBindings(Container& container);
};

/// The services that the lobby, the gameplay and the start-up share.
class GameCommonGlobalInstaller final : public GlobalInstallerBase<GameCommonInstaller> {
public:
    GameCommonGlobalInstaller() : GlobalInstallerBase("GameCommon") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
