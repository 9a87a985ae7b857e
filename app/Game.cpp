/*
 * Assembles the game on the engine: the engine is built first, the scene gets its backdrop, and
 * then the container is filled and started.
 */
#include "app/Game.h"

#include "app/Modules.h"
#include "app/SavedPlayer.h"
#include "engine/render/ArtLibrary.h"
#include "engine/shell/sdl/Window.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

Engine::Options WithSaveProbe(Engine::Options options) {
    // Only an unset probe is filled in, so a caller's own wins.
    if (!options.holdsSave) options.holdsSave = HoldsAPlayer;
    return options;
}

}  // namespace

Application::Info Game::Identity() {
    return {.identifier = "quillon", .version = QUILLON_VERSION, .title = "Quillon"};
}

Game::Game(const Engine::Options& options, const ExtraBindings& extraBindings) : engine_(WithSaveProbe(options)) {
    Scene& scene = engine_.GetScene();
    // A headless run skips the window's icon.
    if (!options.headless) engine_.GetWindow().SetIcon(scene.Art().LoadReadableSprite("logo/icon").texture->Read());
    theme::Backdrop(scene.Root())->KeepAcrossScenes();

    Container& container = engine_.GetContainer();
    if (extraBindings) extraBindings(container);
    InstallModules(container);
    // Comes last, once all the bindings are in.
    container.Start();
}

}  // namespace quillon
