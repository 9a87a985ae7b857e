/*
 * Launches the game with links whose arguments are wrong, and checks that each bad value gives one
 * error line while start-up still reaches the tutorial. The link goes into the options before
 * Launch, and the consent dialogue is answered before the wait for the first scene. The errors are
 * taken last, so they cover the whole start-up.
 */
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "tests/journeys/StartUpJourney.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using LaunchLinkTest = StartUpJourney;

TEST_F(LaunchLinkTest, AnEditionThatTheSiteDoesNotHaveIsNamedAndTheGameStartsOnProduction) {
    options.application.launchLink = "quillon://debugTools?configsEnvironment=nosuchedition";
    Launch();
    AnswerConsent();
    StepUntilOpen(NavigationRoutes::TutorialGameplay);

    EXPECT_TRUE(Get<IConfigurationsManager>()->Inited());
    // ElementsAre with one matcher also fails on a second error, so the fallback has to be
    // reported exactly once.
    EXPECT_THAT(errors.Take(),
                ElementsAre(AllOf(StartsWith("The launch link's \"configsEnvironment\" is ignored"),
                                  HasSubstr("\"nosuchedition\""), HasSubstr("\"prod\" is used instead"))));
}

TEST_F(LaunchLinkTest, EachValueThatDoesNotFitItsKeyIsNamedOnceAndTheGameStarts) {
    // One byte over the limit of 256. The expected line shows the value masked, not in full.
    const std::string tooLong(257, 'x');
    const std::pair<std::string, std::string> cases[]{
        {"debug_panel=on", R"("debug_panel" is ignored: "on" is not "enabled"; the game has no options panel)"},
        {"dlc_profile=beta",
         R"("dlc_profile" is ignored: "beta" is not "dev" or "preprod"; production is used instead)"},
        {"maxVerbose=", R"("maxVerbose" is ignored: "" is not a non-empty value; the ad service logs as usual)"},
        {"configsEnvironment=a/b", R"("configsEnvironment" is ignored: "a/b" is not a folder name)"},
        {"environment=", R"("environment" is ignored: "" is not a title id of 1 to 256 bytes)"},
        {"LoginId=" + tooLong, R"("LoginId" is ignored: "xxxx****" is not an id of up to 256 bytes)"},
    };
    // This argument has no line among the cases, so an error about it would fail the test. Having
    // it first lets each case be joined on with an ampersand.
    std::string link = "quillon://debugTools?skipCDN=";
    std::vector<testing::Matcher<std::string>> lines;
    for (const auto& [argument, line] : cases) {
        link += "&" + argument;
        lines.push_back(StartsWith("The launch link's " + line));
    }
    options.application.launchLink = link;
    Launch();
    AnswerConsent();
    FinishStartUp();

    EXPECT_TRUE(IsOpen(NavigationRoutes::TutorialGameplay));
    // The order of the lines is free, but their number is not: six bad values, six errors.
    EXPECT_THAT(errors.Take(), testing::UnorderedElementsAreArray(lines));
}

}  // namespace
}  // namespace quillon
