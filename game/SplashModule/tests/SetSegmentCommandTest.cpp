/*
 * Checks how SetSegmentCommand chooses the arguments for loading configurations, and what it
 * stores and reports afterwards. A fake manager notes the arguments of each load and settles on a
 * segment by a simple rule, so a test can read the whole history from its loads list. Running the
 * command again within a test plays the next launch, with the profile carried over.
 */
#include "engine/tasks/Waits.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/SplashModule/src/Feature/Commands/AppsFlyerWrapperInitializeCommand.h"
#include "game/SplashModule/src/Feature/Segments/SetSegmentCommand.h"
#include "game/SplashModule/tests/CommandTest.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerObjectScript.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Settles on the media source's name, else on the segment that it is given, else on "drawn".
struct FakeConfigurations final : IConfigurationsManager {
    bool Inited() const override { return false; }
    std::string CurrentSegment() const override { return segment; }
    std::string CurrentMediaSource() const override { return {}; }
    std::map<std::string, std::vector<BatchedConfig>> ConfigsVersions() const override { return {}; }
    std::vector<std::string> SegmentNames() const override { return {}; }
    void RegisterErrorsObserver(std::function<Task<>()> observer) override { errorsObserver = std::move(observer); }
    void Reset() override {}

    // Not a coroutine: the call is noted and the segment set at once, and only the returned task
    // takes a second. That second is the window in which a test can let a media source arrive.
    Task<> LoadCollections(std::string current, std::string source, std::string previousSource, bool,
                           CancellationToken) override {
        loads.push_back(fmt::format("{}, {}, {}", current, source, previousSource));
        // The source wins over the current segment: "drawn" with "poster" gives "poster", "old"
        // with no source stays "old", and two empty strings give "drawn".
        segment = source.empty() ? current : source;
        if (segment.empty()) segment = "drawn";
        return Delay(1s);
    }

    std::string segment;
    std::vector<std::string> loads;
    std::function<Task<>()> errorsObserver;
};

class SetSegmentCommandTest : public CommandTest {
protected:
    // Overrides the binding in the constructor, before SetUp resolves anything for the commands.
    // The configurations member already exists here, as members are initialised before the
    // constructor's body.
    SetSegmentCommandTest() { container.Bind<IConfigurationsManager>().ToInstance(configurations).AsOverride(); }

    void SetUp() override {
        CommandTest::SetUp();
        Await(Start<AppsFlyerWrapperInitializeCommand>());
    }

    // Plays the attribution callback. It needs the AppsFlyerObjectScript in the scene, so it can
    // be called only after SetUp has initialised the wrapper; at(0) throws if there is none.
    void Attribute(const std::string& mediaSource) {
        root.GetAllInChildren<AppsFlyerObjectScript>().at(0)->OnConversionDataSuccess(
            fmt::format(R"({{"media_source": "{}"}})", mediaSource));
    }

    void Run() { Await(Start<SetSegmentCommand>()); }
    // Counts from the start of the test, not since the previous check.
    void ExpectReports(int count) {
        EXPECT_THAT(Recorded("product"), Contains(HasSubstr("user segment set")).Times(count));
    }

    std::shared_ptr<FakeConfigurations> configurations = std::make_shared<FakeConfigurations>();
};

TEST_F(SetSegmentCommandTest, AKnownMediaSourceCountsFromTheSecondLaunchAndOnlyChangesAreReported) {
    Attribute("poster");
    Run();
    ExpectReports(1);
    Run();
    ExpectReports(2);
    Run();
    ExpectReports(2);
    // Entries read current segment, source, previous source. The first launch withholds "poster"
    // and draws "drawn"; the second passes it and moves the player; the third repeats it, so
    // nothing changes and the reports stay at two.
    EXPECT_THAT(configurations->loads, ElementsAre(", , ", "drawn, poster, ", "poster, poster, poster"));
}

TEST_F(SetSegmentCommandTest, APlayerFromBeforeTheMarkerIsNeverMoved) {
    // A stored segment without the marker is what tells such a player apart. The known source is
    // withheld in both runs, so "old" stays and nothing is reported.
    Profile().SetUserData({.segmentName = "old"});
    Attribute("poster");
    Run();
    Run();
    EXPECT_THAT(configurations->loads, ElementsAre("old, , ", "old, , "));
    ExpectReports(0);
}

TEST_F(SetSegmentCommandTest, TheFirstMediaSourceThatArrivesDuringTheLoadMakesASecondLoad) {
    Run();
    // Left unawaited, so that both sources arrive while its load is still pending.
    const Task<> second = Start<SetSegmentCommand>();
    Attribute("poster");
    Attribute("radio");
    Await(second);
    // The first run draws "drawn". The second loads without a source, then again with "poster";
    // "radio" came later and causes no load.
    EXPECT_THAT(configurations->loads, ElementsAre(", , ", "drawn, , ", "drawn, poster, "));
    EXPECT_EQ(Profile().GetUserData(), (UserData{.segmentName = "poster", .mediaSource = "poster"}));
    // One event for each of the three loads, the repeated one included.
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("app launch configs loaded")).Times(3));
}

TEST_F(SetSegmentCommandTest, ItsErrorObserverOutlivesItAndWaitsForThePopupToClose) {
    Run();
    // The command has finished by now, so the observer has to work without it.
    const Task<> observing = configurations->errorsObserver();
    // A few steps show that the observer is held by the open popup and is not merely slow.
    Step(5);
    EXPECT_FALSE(observing.IsDone());
    EXPECT_TRUE(Navigator().TryToClose(NavigationRoutes::ConnectionErrorPopup));
    Await(observing);
}

}  // namespace
}  // namespace quillon
