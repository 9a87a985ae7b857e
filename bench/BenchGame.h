#pragma once

#include <algorithm>

#include "app/driver/Driver.h"
#include "engine/storage/IPreferences.h"
#include "engine/ui/graphics/Painter.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "services/consent/LocalConsentPlatform.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {

/// The whole game with no window, for a new player who has declined consent and whose tutorial is a stand-in.
struct BenchGame {
    /// Runs `frame` until the start-up is over: the tutorial is open, and besides it only the overlays above every
    /// scene.
    template <typename Frame>
    void StartUp(Frame frame) {
        while (!IsStarted()) frame();
    }

    bool IsStarted() const {
        const auto windows = navigation.OpenWindows();
        return std::ranges::find(windows, NavigationRoutes::TutorialGameplay) != windows.end() &&
               std::ranges::find(windows, NavigationRoutes::LobbyLoading) == windows.end();
    }

    TempDir folder;
    Driver driver{{.application = Game::Identity(),
                   .dataFolder = folder.Path(),
                   .headless = Engine::Headless{.now = SystemClock().UtcNow()}},
                  [](Container& container) {
                      BindStandInRoute(container, NavigationRoutes::TutorialGameplay);
                      container.Resolve<IPreferences>()->SetString(LocalConsentPlatform::AnswerKey,
                                                                   LocalConsentPlatform::Declined);
                  }};
    Container& game = driver.GetContainer();
    INavigation& navigation = *game.Resolve<INavigation>();
    Painter painter{*game.Resolve<Scene>()};
};

}  // namespace quillon
