/*
 * Checks the settings popup in the two places it opens: over the lobby and inside a level. Over
 * the lobby, each switch is compared with both the saved settings and the audio manager, and the
 * support button with the link it asks the application to open. Inside a level the tests look at
 * what the popup holds back: playtime stands still under it, and once it is leaving for the lobby,
 * more taps and the back key change nothing.
 */
#include "engine/shell/Application.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "services/hosts/ServiceAddresses.h"
#include "tests/journeys/LevelJourney.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class SettingsTest : public LevelJourney {
protected:
    void OpenInLevel() {
        Start();
        OpenLevel(puzzle);
        Tap("BottomPanel/Settings");
        StepFor(0.5s);
    }
};

TEST_F(SettingsTest, EachSwitchIsSavedAloneAndSupportGetsThePlayersId) {
    Start();
    // The plus is there to be escaped: the link expected below has `help%2Bgame`, with the @ left
    // as it is.
    Get<ServiceAddresses>()->supportEmail = "help+game@quillon.invalid";
    Await(Get<INavigation>()->Navigate(NavigationRoutes::SettingPopup, {.popupLayer = PopupLayer::Top}));
    StepFor(0.5s);
    Screenshot("play-settings-lobby");
    EXPECT_FALSE(Find("GoToLobby"));

    Tap("Music/Toggle");
    // Compares the whole settings, so a toggle that also moved the other switch would fail.
    EXPECT_EQ(Get<IUserProfile>()->GetSettingsData(), (SettingsData{.isMusicOn = false, .isSoundsOn = true}));
    EXPECT_FALSE(Get<IAudioManager>()->IsMusicOn());
    Tap("Sound/Toggle");
    EXPECT_EQ(Get<IUserProfile>()->GetSettingsData(), (SettingsData{.isMusicOn = false, .isSoundsOn = false}));
    EXPECT_FALSE(Get<IAudioManager>()->IsSoundSfxOn());
    EXPECT_THAT(Events("product", {"settings", "is music", "is sound"}),
                testing::IsSupersetOf({"settings popup shown", "is music on", "is sound on"}));

    std::vector<std::string> opened;
    // The event is reached through the concrete class; the cast to a reference throws if the
    // application is of another type.
    const Subscription watching =
        dynamic_cast<Application&>(*Get<IApplication>()).OnOpenUrl.Subscribe([&](const std::string& url) {
            opened.push_back(url);
        });
    Tap("Content/Support");
    EXPECT_THAT(opened, ElementsAre(fmt::format(
                            "mailto:help%2Bgame@quillon.invalid?subject=Support%20User%20ID%20{0}&body=User%20ID%20{0}",
                            Get<IUserProfile>()->UserId().value_or("?"))));
}

TEST_F(SettingsTest, PlayTimeStandsStillUntilTheBackKeyClosesThem) {
    OpenInLevel();
    Screenshot("play-settings");
    const float before = Board<GamePlayerActionsDispatcher>().TotalPlaytime();
    StepFor(5s);
    // Exact equality is meant: a clock that stands still adds nothing at all in five seconds.
    EXPECT_EQ(Board<GamePlayerActionsDispatcher>().TotalPlaytime(), before);

    driver->HoldBackKey(30);
    StepFor(2s);
    EXPECT_FALSE(IsOpen(NavigationRoutes::SettingPopup));
    // More than one of the two seconds must count as play, which leaves the popup the rest to
    // close in.
    EXPECT_GT(Board<GamePlayerActionsDispatcher>().TotalPlaytime(), before + 1);
    Player().PlaceOne();
}

TEST_F(SettingsTest, OnceLeavingTheyIgnoreTapsAndTheBackKey) {
    OpenInLevel();
    const Vec2 leave = Find("GoToLobby/Button")->rect.Center();
    Tap(leave);
    Tap(leave);
    Tap(Vec2(5, 5));
    driver->HoldBackKey(10);
    StepFor(0.4s);
    EXPECT_TRUE(IsOpen(NavigationRoutes::SettingPopup));
    StepUntilOpen(NavigationRoutes::LobbyScene);
    // One pause event for two taps on the button, so leaving ran once.
    EXPECT_THAT(Events("product", {"pause"}), ElementsAre("puzzle level pause"));
    EXPECT_FALSE(IsOpen(NavigationRoutes::SettingPopup));
}

}  // namespace
}  // namespace quillon
