#pragma once

namespace quillon {

class Container;

/// Says which commands start the game, and in what order.
struct CommandSequenceInstaller {
    void InstallBindings(Container& container);
};

}  // namespace quillon
