#include "app/Game.h"

#include "app/Modules.h"
#include "engine/render/ArtLibrary.h"
#include "engine/shell/sdl/Window.h"
#include "game/Theme/Theme.h"

namespace quillon {

Application::Info Game::Identity() {
    return {.identifier = "quillon", .version = QUILLON_VERSION, .title = "Quillon"};
}

Game::Game(const Engine::Options& options, const ExtraBindings& extraBindings) : engine_(options) {
    Scene& scene = engine_.GetScene();
    if (!options.headless) engine_.GetWindow().SetIcon(scene.Art().LoadReadableSprite("logo/icon").texture->Read());
    theme::Backdrop(scene.Root())->KeepAcrossScenes();

    Container& container = engine_.GetContainer();
    if (extraBindings) extraBindings(container);
    InstallModules(container);
    container.Start();
}

}  // namespace quillon
