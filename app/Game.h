#pragma once

#include <functional>

#include "engine/shell/Engine.h"

namespace quillon {

/// The engine with the game's modules installed and started. A loop runs it; it quits in order when it dies.
class Game {
public:
    /// Called before the modules are installed, to add bindings or to replace theirs with `AsOverride`.
    using ExtraBindings = std::function<void(Container&)>;

    /// The game's identifier, version and title.
    static Application::Info Identity();

    explicit Game(const Engine::Options& options, const ExtraBindings& extraBindings = {});

    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
};

}  // namespace quillon
