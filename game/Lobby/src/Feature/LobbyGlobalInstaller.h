/*
 * Splits the lobby's registration in two: LobbyInstaller is the template argument of the base and
 * binds the presenters, while LobbyGlobalInstaller adds the routes, models and templates around
 * them.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

/// The presenters of the lobby's routes.
struct LobbyInstaller {
    void InstallBindings(Container& container);
};

class LobbyGlobalInstaller final : public GlobalInstallerBase<LobbyInstaller> {
public:
    LobbyGlobalInstaller() : GlobalInstallerBase("Lobby") {}

    void InstallBindings(Container& container) override;

private:
    void BindRoutes(Container& container) const;
    static void BindModels(Container& container);
    static void RegisterTemplates(Container& container);
};

}  // namespace quillon
