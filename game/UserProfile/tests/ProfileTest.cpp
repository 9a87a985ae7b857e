/*
 * Checks how profile sections travel between memory, the device's files and the backend, and which
 * copy wins after a failure. A section that is set is written to a file, and an upload moves it to
 * the backend and removes the file; settings stay on the device. Most tests put different launch
 * counts in different places, restart, and read the count to see which copy was loaded. Each test
 * begins with a new player who is signed in and loaded.
 */
#include "engine/storage/DiskFileSystem.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/tests/Launch.h"
#include "services/backend/IBackendClient.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;

class ProfileTest : public LaunchTest {
protected:
    void SetUp() override { Restart(); }

    int Launches() const { return game->Profile().GetGenericData().levelLaunches; }
    void SetLaunches(int launches) const {
        // Works on a copy, so the section's other fields are written back unchanged.
        GenericData section = game->Profile().GetGenericData();
        section.levelLaunches = launches;
        game->Profile().SetGenericData(section);
    }
    void Upload() const { game->Await(game->Profile().UploadCachedData()); }
    BackendData OnBackend() const {
        // Asks the backend itself, so the profile's own cached values cannot hide what was stored.
        return game->Await(game->Get<IBackendClient>().GetUserDataAsync(game->Profile().UserId().value_or("")));
    }

    /// The backend has 1 launch, and the device 2.
    void LeaveNewerFile() const {
        // The two numbers show which copy a later load took: 2 is the file, 1 the backend.
        SetLaunches(1);
        Upload();
        SetLaunches(2);
    }
    void FailOnGenericData(std::string_view failing) const {
        // Set on the current launch's disk, so the fault ends with that launch. The lambda keeps
        // only a view of the operation's name, which must outlive it; callers pass literals.
        game->disk->FailWhen([failing](std::string_view operation, const Path& path) {
            return operation == failing && path.filename() == "GenericData.enc";
        });
    }

    const Path generic = DeviceFile("userProfile/GenericData.enc");
    // The plain disk, so a test can read and change files without meeting the faults set on
    // game->disk.
    DiskFileSystem disk;
};

TEST_F(ProfileTest, ANewPlayerStartsFromTheDefaultsAndWritesNothing) {
    EXPECT_TRUE(game->Profile().IsUserNewlyCreated());
    EXPECT_EQ(game->Profile().GetSettingsData(), SettingsData::Default());
    EXPECT_THAT(FilesIn("userProfile"), IsEmpty());

    Relaunch();
    // This launch has not loaded a profile, so both reading and setting must throw instead of
    // handing out defaults.
    EXPECT_THAT([&] { Launches(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("need to be initialized")));
    EXPECT_THROW(game->Profile().SetUserData({}), std::logic_error);
}

TEST_F(ProfileTest, CopiesShareTheirListsButOnlySettingSaves) {
    auto copy = game->Profile().GetGenericPuzzlesProgression();
    copy.currentLevel = 4;
    copy.puzzlesProgresses.push_back({.puzzleId = "fox"});
    EXPECT_EQ(game->Profile().GetGenericPuzzlesProgression().currentLevel, 0);
    // The list is shared between copies, so the push shows through the profile, while the plain
    // number above belongs to the copy alone.
    EXPECT_THAT(game->Profile().GetGenericPuzzlesProgression().puzzlesProgresses, SizeIs(1));

    Restart();
    // The pushed entry was in memory only, since no setter was called to save it.
    EXPECT_THAT(game->Profile().GetGenericPuzzlesProgression().puzzlesProgresses, IsEmpty());
}

TEST_F(ProfileTest, AHeldSectionIsWrittenOnceAndBeforeAnyOtherSection) {
    std::vector<std::string> written;
    game->disk->FailWhen([&](std::string_view operation, const Path& path) {
        if (operation == "Write") written.push_back(path.stem());
        // Refuses nothing; the hook only notes the order of the writes.
        return false;
    });
    {
        const Subscription held = game->Profile().HoldWrites();
        SetLaunches(1);
        SetLaunches(2);
        game->Settle();
        EXPECT_THAT(written, IsEmpty());
        // Setting another section first writes the held one, once and with its latest value 2, so
        // the files never get ahead of a change made earlier.
        game->Profile().SetUserData({.segmentName = "b"});
        game->Settle();
        EXPECT_THAT(written, ElementsAre("GenericData", "UserData"));
        SetLaunches(3);
        SetLaunches(4);
    }
    // The hold ended with the scope, which releases the held section as a single write with 4.
    game->Settle();
    EXPECT_THAT(written, ElementsAre("GenericData", "UserData", "GenericData"));

    Restart();
    EXPECT_EQ(Launches(), 4);
    EXPECT_EQ(game->Profile().GetUserData().segmentName, "b");
}

TEST_F(ProfileTest, SettingsStayOnTheDeviceWhileOtherSectionsMoveToTheBackend) {
    game->Profile().SetSettingsData({.isSoundsOn = true});
    SetLaunches(3);
    Upload();
    EXPECT_THAT(OnBackend(), ElementsAre(Key("GenericData")));
    // The uploaded section's file is gone, while the settings remain, as the backend has no copy
    // of them.
    EXPECT_THAT(FilesIn("userProfile"), ElementsAre("SettingsData.enc"));

    Restart();
    EXPECT_EQ(Launches(), 3);
    EXPECT_EQ(game->Profile().GetSettingsData(), SettingsData{.isSoundsOn = true});
}

TEST_F(ProfileTest, ASectionWrittenDuringAnUploadGoesAfterIt) {
    SetLaunches(1);
    const Task<> first = game->Profile().UploadCachedData();
    SetLaunches(2);
    const Task<> second = game->Profile().UploadCachedData();
    // The second upload waits for the first and has sent nothing yet. Sent side by side, the older
    // value could arrive last and replace the newer one.
    EXPECT_THAT(game->network->Requests("UpdateUserData"), SizeIs(1));

    game->Await(second);
    EXPECT_THAT(OnBackend()["GenericData"], HasSubstr(R"("levelLaunches":2)"));
    EXPECT_THAT(FilesIn("userProfile"), IsEmpty());
}

TEST_F(ProfileTest, ADamagedFileIsReportedAndNotTrustedWhileTheOthersLoad) {
    // An empty file, half a file, a file short of its last byte, and one with a single bit flipped
    // at full length.
    const std::vector<void (*)(std::string&)> damages{
        [](std::string& bytes) { bytes.clear(); }, [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.pop_back(); }, [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }};
    for (int round = 0; const auto damage : damages) {
        LeaveNewerFile();
        // A different name in each round, so a value uploaded in an earlier round cannot pass for
        // this one.
        const UserData sound{.segmentName = std::to_string(++round)};
        game->Profile().SetUserData(sound);
        game->Profile().SetSettingsData({});
        // The files must be complete on disk before they are damaged, or a pending write could
        // replace the damaged bytes.
        game->Settle();
        for (const Path& file : {generic, DeviceFile("userProfile/SettingsData.enc")}) {
            std::string bytes = disk.Read(file).value_or("");
            damage(bytes);
            disk.Write(file, bytes);
        }

        log::Capture warnings(log::Level::Warning);
        Restart();
        EXPECT_THAT(warnings.Take(), Contains("File " + generic.string() + " has been deleted"));
        // The damaged file held 2, so the backend's 1 is used. Settings have no backend copy and
        // fall back to the defaults, while the intact user data loads from its file.
        EXPECT_EQ(Launches(), 1);
        EXPECT_EQ(game->Profile().GetSettingsData(), SettingsData::Default());
        EXPECT_EQ(game->Profile().GetUserData(), sound);
        EXPECT_THAT(FilesIn("userProfile"), IsEmpty());
    }
}

TEST_F(ProfileTest, ASectionThatTheBackendHoldsDamagedIsNamedAndTheOthersLoad) {
    SetLaunches(3);
    const UserData segment{.segmentName = "kept"};
    game->Profile().SetUserData(segment);
    Upload();
    // Goes past the profile to store JSON that breaks off inside a key.
    game->Await(game->Get<IBackendClient>().UpdateUserDataAsync({{"GenericData", R"({"levelLaunches":3,"regis)"}}));

    Restart();
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("GenericData"), HasSubstr("not valid JSON"))));
    // No file is left after the upload, so the damaged section falls back to its default of 0.
    EXPECT_EQ(Launches(), 0);
    EXPECT_EQ(game->Profile().GetUserData(), segment);
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsKeptForALaterRun) {
    LeaveNewerFile();
    Relaunch();
    // Set between Relaunch() and Start(), because each launch has its own disk and Start() is what
    // reads the files.
    FailOnGenericData("Read");
    game->Start();
    EXPECT_EQ(Launches(), 1);
    EXPECT_THAT(errors.Take(), Contains(HasSubstr(generic.string())));

    Restart();
    // A read error does not prove damage, so the file was kept, and this run can read it and find
    // 2.
    EXPECT_EQ(Launches(), 2);
}

TEST_F(ProfileTest, ASectionThatTheDiskRefusesStillReachesTheBackend) {
    LeaveNewerFile();
    FailOnGenericData("Write");
    // The file still says 2 because this write is refused, so the upload has to send 3 from
    // memory. The stale file must not win after the restart either.
    SetLaunches(3);
    Upload();
    EXPECT_THAT(errors.Take(), Not(IsEmpty()));

    Restart();
    EXPECT_EQ(Launches(), 3);
}

TEST_F(ProfileTest, AFileThatOutlivesAFailedUploadWinsOverTheBackendsOlderCopy) {
    LeaveNewerFile();
    Relaunch();
    game->network->Fail("UpdateUserData");
    game->Start();
    // The load itself tries to upload the newer file; when that fails, the file's 2 must be used
    // and the file kept for another try.
    EXPECT_EQ(Launches(), 2);
    EXPECT_THAT(FilesIn("userProfile"), Contains("GenericData.enc"));
    // Takes the failed upload's errors, which would otherwise fail the teardown.
    errors.Take();
}

TEST_F(ProfileTest, APlainFileOfAnOlderBuildOutlivesAFailedMigration) {
    disk.Write(DeviceFile("userProfile/GenericData.json"), R"({"levelLaunches":7})");
    Relaunch();
    // The encrypted copy cannot be written, so the plain file has to stay as the only one that
    // holds 7.
    FailOnGenericData("Write");
    game->Start();
    EXPECT_THAT(errors.Take(), Not(IsEmpty()));

    Restart();
    EXPECT_EQ(Launches(), 7);
    // The next run loads the plain file and moves its contents to the backend, leaving no file in
    // either form.
    EXPECT_THAT(FilesIn("userProfile"), IsEmpty());
}

TEST_F(ProfileTest, OnlyAnImplausibleRegistrationDateIsReplaced) {
    // Two dates on either side of the limit: the last day of 2021 is replaced, while 2 January
    // 2022 is kept.
    for (const auto day : {2021y / 12 / 31, 2022y / 1 / 2}) {
        const UtcTime stored = std::chrono::sys_days(day);
        game->Profile().SetGenericData(GenericData::Default(stored));
        Restart();
        const auto loaded =
            std::chrono::floor<std::chrono::days>(game->Profile().GetGenericData().registrationDate.ToUtc());
        EXPECT_EQ(loaded, std::chrono::sys_days(day.year() == 2021y ? 2026y / 3 / 7 : day));
    }
}

TEST_F(ProfileTest, TheTitleDataSetsTheUploadPeriod) {
    options.settings = Settings::Parse(R"({"local": {"titleFile": "title.json"}})", folder / "settings.json");
    // Only a positive whole number is accepted; zero, a negative and a fraction fall back to 60
    // seconds.
    for (const auto& [value, period] : {std::pair{"9", 9s}, {"0", 60s}, {"-5", 60s}, {"1.5", 60s}}) {
        disk.Write(
            folder / "title.json",
            fmt::format(R"({{"data": {{"updateUserProfileDelayInSeconds": "{}"}}, "currencies": {{}}}})", value));
        Restart();
        SetLaunches(1);
        // Looks one second before and one second after the upload is due: for "9", the file is
        // still there at 8 seconds and gone at 10.
        game->StepFor(period - 1s);
        EXPECT_THAT(FilesIn("userProfile"), SizeIs(1)) << value;
        game->StepFor(2s);
        EXPECT_THAT(FilesIn("userProfile"), IsEmpty()) << value;
    }
}

TEST_F(ProfileTest, ATestersMarkFollowsTheAccount) {
    EXPECT_FALSE(game->Profile().IsTestUser());
    options.application.launchLink = "quillon://debugTools?a=b";
    Restart();
    Upload();
    // Ends the launch before its device folder is removed, so it cannot write there afterwards.
    game.reset();

    options.application.launchLink.reset();
    disk.Remove(folder / "device");
    Restart();
    // With the link cleared and the device folder gone, neither can supply the mark; it has to
    // come back with the account.
    EXPECT_TRUE(game->Profile().IsTestUser());
}

TEST_F(ProfileTest, AFailedFetchWaitsBehindTheConnectionPopup) {
    LeaveNewerFile();
    Relaunch().SignIn();
    game->network->Fail("GetUserData");
    const Task<> load = game->Profile().Initialize({});
    // StepFor() leaves the popup open, whereas Await() would close it and hide the state checked
    // here.
    game->StepFor(1s);
    EXPECT_THAT(game->Get<INavigation>().OpenWindows(), ElementsAre(NavigationRoutes::ConnectionErrorPopup));
    EXPECT_FALSE(game->Profile().Inited());

    game->network->Heal();
    // Await() closes the popup while it steps, and the same load then finishes without a new call.
    game->Await(load);
    EXPECT_EQ(Launches(), 2);
}

TEST_F(ProfileTest, ALoadThatIsCancelledLeavesTheProfileShut) {
    Relaunch().SignIn();
    CancellationSource cancellation;
    cancellation.Cancel();
    // The token is cancelled before the load begins. The task still ends, with one logged error,
    // and the profile must not count as loaded.
    game->Await(game->Profile().Initialize(cancellation.Token()));
    EXPECT_FALSE(game->Profile().Inited());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Error while working with user profile: ")));
}

}  // namespace
}  // namespace quillon
