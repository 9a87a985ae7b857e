/*
 * Starts the services on a fresh temporary data folder and checks what they do when the disk
 * fails, the database is damaged or lost, or a setting cannot be used. `Launch` builds them and
 * `Login` signs in one fixed player through the backend. A further `Launch` on the same folder
 * acts as a restart, because only the files there carry over. Tests that harm or compare the
 * database file first let the earlier services go out of scope.
 */
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/UserFolders.h"
#include "services/hosts/NetworkServices.h"
#include "tests/support/LoopTest.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class NetworkServicesTest : public LoopTest {
protected:
    // Problems with the settings or the database surface as exceptions from this call, before any
    // login. The braced return builds the result in place, so nothing is moved.
    NetworkServices Launch(std::string_view settings = "{}") {
        return {Settings::Parse(settings), {.data = data.Path(), .share = ShareFolder()}, clock};
    }

    // The id is the same each time, so `newlyCreated` tells whether the database in use already
    // knew the player.
    LoginResult Login(const NetworkServices& services) { return Await(services.backend->LoginAsync({"A11CE", "id"})); }

    DiskFileSystem disk;
    TempDir data;
    Path database = data / "backend.sqlite";
};

TEST_F(NetworkServicesTest, TheLocalBackendTellsWhyItsChangesDoNotReachTheDiskAndWhenTheyDoAgain) {
    if (const auto why = SmallDisk::WhyNot(data.Path())) GTEST_SKIP() << "no small disk here: " << *why;
    // Declared before the services, so it outlives them and they shut down while it is still
    // there.
    SmallDisk small(data.Path(), 2);
    const auto health = std::make_shared<SaveHealth>(data.Path());
    const NetworkServices services(Settings(), {.data = data.Path(), .share = ShareFolder()}, clock, health);
    // Done while the disk still takes writes, so that the failures below come from the save alone.
    Login(services);
    // Starts a new save at each call and leaves the waiting to the caller, so that `EXPECT_THROW`
    // can wrap the `Await`.
    const auto save = [&] { return services.backend->UpdateUserDataAsync({{"progress", std::string(4'000, 'p')}}); };

    // Each row holds a way to harm the disk, the way to undo it and the failure to be reported.
    // One services object goes through both rows, so it has to recover from the first without a
    // restart.
    for (const auto& [harm, heal, failure] :
         {std::tuple<void (SmallDisk::*)(), void (SmallDisk::*)(), SaveFailure>{&SmallDisk::Fill, &SmallDisk::Free,
                                                                                SaveFailure::DiskFull},
          {&SmallDisk::MakeReadOnly, &SmallDisk::MakeWritable, SaveFailure::ReadOnly}}) {
        (small.*harm)();
        EXPECT_THROW(Await(save()), BackendError);
        // An assertion that ends the test, because the next line dereferences the value.
        ASSERT_TRUE(health->Current());
        EXPECT_EQ(health->Current()->failure, failure);
        (small.*heal)();
        Await(save());
        EXPECT_FALSE(health->Current());
    }
    errors.Take();
}

TEST_F(NetworkServicesTest, TheShippedTitleDataHasEveryKeyThatTheGameReads) {
    const NetworkServices services = Launch();
    Login(services);
    const BackendData title = Await(services.backend->GetTitleDataAsync());
    // Only the presence of a key is checked, so one with an empty value would pass.
    for (const char* key : {"updateUserProfileDelayInSeconds", "minimumClientVersion", "recommendedClientVersion",
                            "clientUpgradeUrl", "clientUpgradeUrlIOS"}) {
        EXPECT_TRUE(title.contains(key)) << key;
    }
}

TEST_F(NetworkServicesTest, ADamagedDatabaseIsNamedAndLeftAsItIs) {
    {
        const NetworkServices services = Launch();
        Login(services);
        // Bulk for the file, which the trampling and the cuts below need to be longer than 8,192
        // bytes.
        Await(services.backend->UpdateUserDataAsync({{"progress", std::string(20'000, 'p')}}));
    }
    const std::string sound = *disk.Read(database);
    std::string trampled = sound;
    // Overwrites bytes 4096 to 8191 and keeps the length, so the SQLite header at the start of the
    // file stays intact and the damage lies behind it.
    trampled.replace(4096, 4096, 4096, 'x');

    // SQLite by itself takes an empty file for a new database, so the first case asks for a
    // stricter check. The last one lacks just 100 bytes at the end.
    for (const std::string& damaged : {std::string(), std::string("x"), std::string(sound.size(), 'x'), trampled,
                                       sound.substr(0, 8192), sound.substr(0, sound.size() - 100)}) {
        disk.Write(database, damaged);
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<FileError>(HasSubstr(database.string() + " is damaged")))
            << damaged.size();
        // Compared within `EXPECT_TRUE` so that a failure prints a size and not the whole file.
        EXPECT_TRUE(disk.Read(database) == damaged) << damaged.size();
    }
    // The same bytes must open again, and a player who is not new shows that the data was read
    // from them.
    disk.Write(database, sound);
    EXPECT_FALSE(Login(Launch()).newlyCreated);
}

TEST_F(NetworkServicesTest, ADatabaseIsItsOwnersAloneAndItsLossKeepsThePlayerId) {
    // The temporary services end with this statement, so the database is no longer in use when it
    // is examined and removed below.
    const std::string playerId = Login(Launch()).playerId;
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(database).permissions(), perms::owner_read | perms::owner_write);

    // With the file gone, the id that comes back cannot have been read from the database.
    disk.Remove(database);
    const LoginResult anew = Login(Launch());
    EXPECT_TRUE(anew.newlyCreated);
    EXPECT_EQ(anew.playerId, playerId);
}

TEST_F(NetworkServicesTest, ABackendElsewhereNeedsNoDatabaseHere) {
    const NetworkServices services = Launch(R"({"backend": {"address": "https://example.test/game/"}})");
    // The slash at the end of the setting is dropped, so a path that begins with one can be
    // appended.
    EXPECT_EQ(services.addresses->backend, "https://example.test/game");
    EXPECT_FALSE(disk.FileExists(database));
}

TEST_F(NetworkServicesTest, AnUnusableSettingIsNamed) {
    const Path notACertificate = data / "not-a-certificate.pem";
    // The file can be read and has the right frame, but its body is no certificate.
    disk.Write(notACertificate, "-----BEGIN CERTIFICATE-----\nno\n-----END CERTIFICATE-----\n");
    // Doubled braces are literal ones to `fmt`. The path goes in unescaped, so it must hold no
    // quote or backslash.
    const auto caFile = [](const Path& file) {
        return fmt::format(R"({{"network": {{"caFile": "{}"}}}})", file.string());
    };
    // Each row pairs settings that must be refused with the key that the message has to contain.
    // The `caFile` rows cover a missing file, a broken certificate, a file with none in it and a
    // folder.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"backend": {"address": "http://example.test"}})", "backend.address"},
        {R"({"configuration": {"address": "example.test"}})", "configuration.address"},
        {R"({"contentStorage": {"address": "https://example.test/?a"}})", "contentStorage.address"},
        {R"({"timeSource": {"address": "file:///time"}})", "timeSource.address"},
        {R"({"backend": {"address": "https://backend.quillon.invalid/extra"}})", "backend.address"},
        {R"({"configuration": {"address": "https://other.quillon.invalid"}})", "configuration.address"},
        {R"({"backend": {"titleId": ""}})", "backend.titleId"},
        {fmt::format(R"({{"backend": {{"titleId": "{}"}}}})", std::string(257, 'T')), "backend.titleId"},
        {R"({"network": {"caFile": "missing.pem"}})", "network.caFile"},
        {caFile(notACertificate), "network.caFile"},
        {caFile(ShareFolder() / "backend/title.json"), "network.caFile"},
        {caFile(data.Path()), "network.caFile"},
        {R"({"local": {"siteFolder": "/no/such/site"}})", "local.siteFolder"},
    };
    for (const auto& [settings, key] : cases) {
        EXPECT_THAT([&] { Launch(settings); }, ThrowsMessage<SettingsError>(HasSubstr(key)));
    }
}

}  // namespace
}  // namespace quillon
