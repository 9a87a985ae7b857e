#pragma once

namespace quillon {

class Container;

/// What an ordinary level and the tutorial level both need. Each has a container, and so a board, of its own.
struct GameplayModuleInstaller {
    void InstallBindings(Container& container);
};

}  // namespace quillon
