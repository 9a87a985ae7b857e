/*
 * Launches the game through different links and checks what debug mode makes of them. LaunchWith
 * has to set the link before Launch, then returns the IDebugMode of the running game's container,
 * so one test can launch several times and see what lasts.
 */
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "tests/support/JourneyTest.h"

namespace quillon {
namespace {

class DebugModeTest : public JourneyTest {
protected:
    IDebugMode& LaunchWith(std::optional<std::string> link) {
        options.application.launchLink = std::move(link);
        Launch();
        return *driver->GetContainer().Resolve<IDebugMode>();
    }
};

TEST_F(DebugModeTest, OnlyOurOwnLinkMakesATesterAndThatLasts) {
    for (const char* link : {"other://debugTools?a=1", "quillon://play?a=1", "quillon://DebugTools?a=1"}) {
        IDebugMode& debug = LaunchWith(link);
        EXPECT_THAT(debug.GetDebugModeArguments(), testing::IsEmpty()) << link;
        EXPECT_FALSE(debug.SometimeWasStartedFromDebugDeeplink()) << link;
    }
    EXPECT_TRUE(LaunchWith("quillon://debugTools").SometimeWasStartedFromDebugDeeplink());
    // This launch has no link, so the answer must come from the launch before it.
    EXPECT_TRUE(LaunchWith(std::nullopt).SometimeWasStartedFromDebugDeeplink());
}

TEST_F(DebugModeTest, MalformedArgumentsAreSkippedAndTheFirstOfAKeyWins) {
    // "a=2" loses to "a=1", "b", the empty piece and "c=x=y" are dropped, "=z" keeps its empty
    // key, and "%20" stays undecoded.
    EXPECT_EQ(LaunchWith("quillon://debugTools?a=1&a=2&b&&c=x=y&=z&d=%20").GetDebugModeArguments(),
              (IDebugMode::Arguments{{"a", "1"}, {"", "z"}, {"d", "%20"}}));
}

}  // namespace
}  // namespace quillon
