/*
 * Checks single start-up commands through what they leave behind: records sent to the product and
 * push services, log lines and errors. The fixture has already signed the player in and loaded a
 * profile, and each test moves the clock itself where time matters.
 */
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/SplashModule/src/Feature/Commands/CheckFirstStartCommand.h"
#include "game/SplashModule/src/Feature/Commands/InitPushNotificationsCommand.h"
#include "game/SplashModule/src/Feature/Commands/InitializeAmplitudeCommand.h"
#include "game/SplashModule/src/Feature/Commands/LoadPuzzlePreviewImagesCommand.h"
#include "game/SplashModule/src/Feature/Commands/SendAnalyticsInstallPropertyCommand.h"
#include "game/SplashModule/tests/CommandTest.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(CommandTest, TheLaunchStaysTheFirstWhenItIsRecordedDuringTheEventsWait) {
    Await(Start<InitializeAmplitudeCommand>());
    Await(Start<CheckFirstStartCommand>());
    // The launch event is sent after a wait, which these 200 ms cover. CheckFirstStartCommand has
    // run by then, yet the event must still call the launch the first.
    StepFor(200ms);
    EXPECT_THAT(Recorded("product"),
                Contains(AllOf(HasSubstr("app launch initiated"), HasSubstr(R"("is first launch":true)"))));
}

// The second run stands for a later launch of the same player.
TEST_F(CommandTest, ThePushPromptIsShownOnce) {
    Await(Start<InitPushNotificationsCommand>());
    Await(Start<InitPushNotificationsCommand>());
    const auto records = Recorded("push");
    EXPECT_THAT(records, Contains(HasSubstr(R"("call":"prompt")")).Times(1));
    EXPECT_THAT(records, Contains(HasSubstr("prompt_ios")).Times(1));
    // Both runs name the player to the push service, although just one of them prompts.
    EXPECT_THAT(records, Contains(HasSubstr(Profile().UserId().value_or("nobody"))).Times(2));

    using enum NotificationPermission;
    // Of these pairs only 33 with Denied allows the prompt; 32 in place of 33, or Provisional in
    // place of Denied, refuses it.
    EXPECT_TRUE(InitPushNotificationsCommand::IsShouldShowPrompt(33, Denied));
    EXPECT_FALSE(InitPushNotificationsCommand::IsShouldShowPrompt(32, Denied));
    EXPECT_FALSE(InitPushNotificationsCommand::IsShouldShowPrompt(33, Provisional));
}

TEST_F(CommandTest, LifetimeAndGameDaysCountWholeDays) {
    GenericData data = Profile().GetGenericData();
    // The last level opening is set 13 hours ahead, so that the two day counts cross a whole day
    // at different moments.
    data.generalAnalyticData.lastLevelOpenUnix = TimestampHelper::ToUnixTimestamp(player.Clock().UtcNow() + 13h);
    Profile().SetGenericData(data);

    // After 36 hours the lifetime is one whole day. The level opening lies 36 - 13 = 23 hours
    // back, which is no whole day, so no game days are sent.
    player.Clock().MoveWallClock(36h);
    Await(Start<SendAnalyticsInstallPropertyCommand>());
    const auto records = Recorded("product");
    EXPECT_THAT(records, Contains(HasSubstr(R"("lifetime","data":{"value":1})")));
    EXPECT_THAT(records, Contains(HasSubstr(R"(Once","name":"install date","data":{"value":"2026-03-08"})")));
    EXPECT_THAT(records, Not(Contains(HasSubstr("gamedays"))));

    // Two more hours make it 25 since the level opening, so game days now appear.
    player.Clock().MoveWallClock(2h);
    Await(Start<SendAnalyticsInstallPropertyCommand>());
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("gamedays")));
}

TEST_F(CommandTest, PreviewsLoadInPartsOfTenAndEndThoughAllFail) {
    auto& puzzles = container.Resolve<PuzzleCollection>()->Items;
    // Default-made levels have nothing that can be loaded, so each of the 25 fails and gives one
    // error.
    std::generate_n(std::back_inserter(puzzles), 25, [] { return std::make_shared<PuzzleLevel>(); });

    log::Capture lines(log::Level::Info);
    Await(Start<LoadPuzzlePreviewImagesCommand>());
    auto parts = lines.Take();
    // Keeps the line that opens each part: 25 levels make parts of 10, 10 and 5, and a failed part
    // does not stop the next.
    std::erase_if(parts, [](const std::string& line) { return line.find("start loading") == std::string::npos; });
    EXPECT_THAT(parts, ElementsAre(HasSubstr(" 10 "), HasSubstr(" 10 "), HasSubstr(" 5 ")));
    EXPECT_THAT(errors.Take(), testing::SizeIs(25));
}

}  // namespace
}  // namespace quillon
