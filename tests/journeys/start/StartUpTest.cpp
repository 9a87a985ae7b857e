/*
 * Follows the game from launch to its first scene: the consent dialogue, the loading bar, the
 * start-up commands and the window that opens at the end. Many tests launch more than once,
 * because what they check is what one run leaves for the next: the answer, the player's id, the
 * settings, the segment, the language. What happened is read from the screen, from the captured
 * log and errors, and from the records of the services. Taking log lines or errors also removes
 * them, so each check sees only what came after the previous one.
 */
#include <algorithm>
#include <regex>

#include "engine/render/ArtLibrary.h"
#include "engine/storage/IPreferences.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/GDPR/src/Infrastructure/IConsentService.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "services/backend/IBackendClient.h"
#include "tests/journeys/StartUpJourney.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUpTest : public StartUpJourney {
protected:
    /// Since the last call.
    std::vector<std::string> CommandsStarted() {
        // regex_match needs the whole line to fit, so a longer line that merely contains these
        // words is not counted. The one group is the command's name.
        static const std::regex started(R"(Command (\w+) started)");
        std::vector<std::string> names;
        for (const std::string& line : lines.Take()) {
            if (std::smatch match; std::regex_match(line, match, started)) names.push_back(match[1]);
        }
        return names;
    }

    bool AdsAllowed() { return Get<IConsentService>()->IsConsentGranted(ServiceConsent::AppLovin); }
    /// The ad service hears the answer as a flag, and nothing more of the dialogue.
    testing::Matcher<std::vector<std::string>> AdServiceStartedWith(bool consent) {
        // ElementsAre allows a single record, so a second call to the ad service would fail as
        // well. The doubled brace is how fmt writes a literal one.
        return ElementsAre(HasSubstr(
            fmt::format(R"("call":"initialize","name":"","data":{{"hasUserConsent":{},"doNotSell":false,)", consent)));
    }

    log::Capture lines{log::Level::Info};
};

TEST_F(StartUpTest, TheFirstLaunchAsksThenRunsTheCommandsAndTheSecondAsksNothing) {
    Launch();
    StepFor(5s);
    Screenshot("consent");
    // Five seconds without an answer must leave the bar at zero and start no command.
    EXPECT_TRUE(ShowsText("0%"));
    EXPECT_THAT(CommandsStarted(), IsEmpty());

    AnswerConsent(true);
    // Either number will do, so a frame that carries the bar past 70 does not make the wait miss
    // it.
    StepUntil("the bar's second half", [this] { return ShowsText("70%") || ShowsText("71%"); });
    Screenshot("loading");
    FinishStartUp();
    // The check is on the order as well as the names, so a command that is added, removed or moved
    // must be changed here too.
    EXPECT_THAT(CommandsStarted(),
                ElementsAre("InitializeAmplitudeCommand", "PlayFabInitializeCommand", "SyncServerTimeCommand",
                            "UserProfileCommand", "CheckAndUpdateSegmentCommand", "AppsFlyerWrapperInitializeCommand",
                            "FirebaseInitializeCommand", "InitPushNotificationsCommand", "SetSegmentCommand",
                            "InventoryInitializationCommand", "UploadUserDataCommand", "LoadPuzzlePreviewImagesCommand",
                            "MigrationCommand", "L12InitializeCommand", "CheckFirstStartCommand",
                            "AdvertisementInitializeCommand", "InitializeAudioSettingsCommand",
                            "SendAnalyticsInstallPropertyCommand", "CheckValidVersionCommand",
                            "InitializeDebugPanelManager", "IconContainerInitializationCommand"));
    EXPECT_TRUE(IsOpen(NavigationRoutes::TutorialGameplay));
    // The overlay opens before the first scene, and outlives it.
    const auto windows = Get<INavigation>()->OpenWindows();
    const auto overlay = std::ranges::find(windows, NavigationRoutes::IconContainer);
    ASSERT_NE(overlay, windows.end());
    // Compares positions in the list of windows. A missing tutorial would give the end and pass,
    // but the check above has already shown that it is open.
    EXPECT_LT(overlay, std::ranges::find(windows, NavigationRoutes::TutorialGameplay));
    EXPECT_TRUE(AdsAllowed());
    EXPECT_THAT(Recorded("ads"), AdServiceStartedWith(true));
    const auto player = Profile().UserId();
    ASSERT_TRUE(player);

    GenericData data = Profile().GetGenericData();
    // This flag is what takes the next launch to the lobby instead of the tutorial. The data is
    // read, changed and written back whole, so the other fields keep their values.
    data.isTutorialCompleted = true;
    Profile().SetGenericData(data);
    // The two settings differ, so a mix-up between them would show after the relaunch.
    Profile().SetSettingsData({.isMusicOn = false, .isSoundsOn = true});

    // Nobody answers a dialogue this time: the lobby can open only if the first answer was kept.
    Launch();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    EXPECT_EQ(Profile().UserId(), player);
    EXPECT_TRUE(AdsAllowed());
    EXPECT_FALSE(Get<IAudioManager>()->IsMusicOn());
    EXPECT_TRUE(Get<IAudioManager>()->IsSoundSfxOn());
    const auto records = Recorded("product");
    // The records hold both launches by now, so each value of the flag must appear exactly once.
    for (const char* first : {R"("is first launch":true)", R"("is first launch":false)"}) {
        EXPECT_THAT(records, Contains(AllOf(HasSubstr("app launch completed"), HasSubstr(first))).Times(1));
    }
    // The version is read from the running game, so a new edition of the settings needs no change
    // here. The line is expected twice, once for each launch.
    const std::string versions =
        fmt::format(R"("GameSettings":[{{"config":"GameSettings","v":{},"variantName":"default"}}])",
                    Get<IConfigurationsManager>()->ConfigsVersions().at("GameSettings").at(0).v);
    EXPECT_THAT(records, Contains(AllOf(HasSubstr("app launch configs loaded"), HasSubstr(versions))).Times(2));
}

TEST_F(StartUpTest, DecliningIsRememberedAndStartsTheGameAllTheSame) {
    Launch();
    AnswerConsent(false);
    StepUntilOpen(NavigationRoutes::TutorialGameplay);
    EXPECT_FALSE(AdsAllowed());
    EXPECT_THAT(Recorded("ads"), AdServiceStartedWith(false));

    Launch();
    StepUntilOpen(NavigationRoutes::TutorialGameplay);
    EXPECT_FALSE(AdsAllowed());
}

TEST_F(StartUpTest, TheBackKeyAtTheDialogueQuitsAndIsNoAnswer) {
    Launch();
    StepFor(1s);
    driver->HoldBackKey();
    StepFor(1s);
    // Quitting must not be stored as a refusal, which is why the next launch has to show the
    // dialogue again.
    EXPECT_TRUE(driver->IsQuitting());

    Launch();
    StepFor(1s);
    EXPECT_TRUE(Find("ConsentDialogue/Card"));
}

TEST_F(StartUpTest, TheLoadingScreenShowsBeforeTheFirstCommandAndLetsGoOfTheLogo) {
    StartGame();
    Launch();
    // Called only to drop the lines of the game before, so that the check below sees this launch
    // alone.
    CommandsStarted();
    StepUntil("the logo", [this] { return Find("Logo").has_value(); });
    EXPECT_THAT(CommandsStarted(), IsEmpty());

    // A weak pointer does not keep the texture alive. It expires when the last owner lets go,
    // which shows that the loading screen and the art library no longer hold the logo.
    const std::weak_ptr logo = Get<ArtLibrary>()->GetSprite("logo/wordmark").texture;
    FinishStartUp();
    Step();
    EXPECT_TRUE(logo.expired());
}

TEST_F(StartUpTest, OfflineItShowsTheConnectionErrorAndGoesOnWhenTheNetworkIsBack) {
    Launch();
    // The network goes down while the dialogue is still open, so the commands meet it from the
    // start.
    driver->SetNetworkUp(false);
    AnswerConsent();
    StepUntilOpen(NavigationRoutes::ConnectionErrorPopup);
    // The popup must come before the fifth login attempt. Taking the errors here also leaves only
    // later ones for the check after the ten seconds.
    EXPECT_THAT(errors.Take(), testing::Not(Contains("Number of login attempts: 5")));
    StepFor(10s);
    Screenshot("start-up-offline");
    EXPECT_TRUE(ShowsText("98%"));
    // Each passes on an empty list too: errors may come while offline, but only about logging in.
    EXPECT_THAT(errors.Take(), Each(testing::ContainsRegex("[Ll]ogin|auth")));

    driver->SetNetworkUp(true);
    FinishStartUp();
    StepFor(1s);
    EXPECT_TRUE(IsOpen(NavigationRoutes::TutorialGameplay));
    EXPECT_FALSE(IsOpen(NavigationRoutes::ConnectionErrorPopup));
}

TEST_F(StartUpTest, TheLoadingScreenStaysWhenTheNextDoesNotOpen) {
    // Stands in for the tutorial's presenter and throws as soon as it is initialised, so the scene
    // after the loading screen cannot open.
    struct Broken final : NavigationRoutePresenter {
        Task<> AfterInit() override { throw std::runtime_error("broken"); }
    };
    extraBindings = [](Container& container) {
        container.Bind<INavigationRoutePresenter>()
            .To<Broken>()
            .WithId(NavigationRoutes::TutorialGameplay.ToString())
            .AsOverride();
    };
    Launch();
    AnswerConsent();
    StepFor(10s);
    EXPECT_TRUE(ShowsText("100%"));
    // First the presenter's own error, then the loading screen's report that the handover failed.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken"), HasSubstr("could not hand over")));
}

TEST_F(StartUpTest, ASegmentReassignmentIsAppliedOnce) {
    StartGame();
    EXPECT_EQ(Profile().GetUserData().segmentName, "default");
    // The reassignment reaches the player as JSON text under a key of the backend's user data. The
    // next start applies it.
    Await(Get<IBackendClient>()->UpdateUserDataAsync({{"UpdatedUserData", R"({"newSegmentName": "all-ads"})"}}));

    StartGame();
    EXPECT_EQ(Get<IConfigurationsManager>()->CurrentSegment(), "all-ads");
    // Puts the old segment back and uploads it. If the reassignment were still on the server, the
    // next start would apply it again.
    Profile().SetUserData({.segmentName = "default", .mediaSource = ""});
    Await(Profile().UploadCachedData());
    EXPECT_FALSE(
        Await(Get<IBackendClient>()->GetUserDataAsync(Profile().UserId().value_or(""))).contains("UpdatedUserData"));

    StartGame();
    EXPECT_EQ(Get<IConfigurationsManager>()->CurrentSegment(), "default");
}

TEST_F(StartUpTest, OnlyAPlayerFromBeforeTheJourneyIsMigrated) {
    // Saves a puzzle with one unfinished part and the given number of finished ones, then
    // restarts: 3 gives four parts, of which three count. The levels 7 and 8 are markers that come
    // back unchanged if no migration runs.
    const auto relaunchWith = [this](int completed) {
        PuzzleProgress puzzle{.puzzleId = "some"};
        puzzle.partLevelProgress.push_back({.isComplete = false});
        for (int level = 0; level < completed; ++level) puzzle.partLevelProgress.push_back({.isComplete = true});
        Profile().SetGenericPuzzlesProgression({.previousLevel = 7, .currentLevel = 8, .puzzlesProgresses = {puzzle}});
        StartGame();
        const auto progression = Profile().GetGenericPuzzlesProgression();
        return std::pair(progression.previousLevel, progression.currentLevel);
    };
    StartGame();
    EXPECT_EQ(relaunchWith(3), std::pair(7, 8));

    const auto journey = Get<JourneyLevelCollection>()->JourneyLevels();
    // No finished part leads to the first checkpoint and 3 to the third, at index 2. One more than
    // there are checkpoints stops at the last instead of running past the end.
    for (const auto& [completed, checkpoint] :
         {std::pair(0, journey.front()), {3, journey.at(2)}, {std::ssize(journey) + 1, journey.back()}}) {
        // Without this key the game takes the save for one that has not been migrated. Each
        // relaunch needs it deleted anew, and the last check below shows that with the key in
        // place nothing moves.
        Get<IPreferences>()->DeleteKey("MigrationKey");
        EXPECT_EQ(relaunchWith(completed), std::pair(checkpoint->levelOrder, checkpoint->levelOrder)) << completed;
    }
    EXPECT_EQ(relaunchWith(3), std::pair(7, 8));
}

TEST_F(StartUpTest, TheDevicesLanguageIsChosenOnce) {
    options.application.locale = "de-AT";
    Launch();
    StepFor(1s);
    Screenshot("consent-de");
    FinishStartUp();
    EXPECT_EQ(Get<IL12>()->CurrentLanguageID(), "de");

    // A language is already saved, so the device's new one changes nothing.
    options.application.locale = "ja";
    StartGame();
    EXPECT_EQ(Get<IL12>()->CurrentLanguageID(), "de");

    GenericData data = Profile().GetGenericData();
    // With the saved choice gone, the device is asked again. Its locale is still "ja", which ends
    // up as "en".
    data.userInterfaceLanguage.reset();
    Profile().SetGenericData(data);
    StartGame();
    EXPECT_EQ(Profile().GetGenericData().userInterfaceLanguage, "en");
}

}  // namespace
}  // namespace quillon
