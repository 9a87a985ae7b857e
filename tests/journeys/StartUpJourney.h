#pragma once

#include "engine/storage/DiskFileSystem.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {

/// Start-up alone: it hands over to routes that show nothing.
class StartUpJourney : public JourneyTest {
protected:
    StartUpJourney() {
        extraBindings = [](Container& container) {
            BindStandInRoute(container, NavigationRoutes::TutorialGameplay);
            BindStandInRoute(container, NavigationRoutes::LobbyScene);
        };
    }

    IUserProfile& Profile() { return *Get<IUserProfile>(); }

    /// A first start that ends with the tutorial done; from the next launch on, the real routes open.
    void StartAsReturningPlayer() {
        StartGame();
        GenericData data = Profile().GetGenericData();
        data.isTutorialCompleted = true;
        Profile().SetGenericData(data);
        extraBindings = {};
    }

    /// The members of the title data, as JSON, from the next launch on.
    void SetTitleData(std::string_view members) {
        DiskFileSystem().Write(dataFolder / "title.json", fmt::format(R"({{"data": {{{}}}}})", members));
        options.settings = Settings::Parse(R"({"local": {"titleFile": "title.json"}})", dataFolder / "settings.json");
    }
};

}  // namespace quillon
