#pragma once

#include "engine/inject/Container.h"

namespace quillon {

/// Binds built-in tuning assets, each under its own class. They are injected when the container starts, at the latest.
template <class... ClientCollections>
struct GameSettingsInstaller {
    void InstallBindings([[maybe_unused]] Container& container) const {
        (container.Bind<ClientCollections>().ToSelf().AsSingle().NonLazy(), ...);
    }
};

}  // namespace quillon
