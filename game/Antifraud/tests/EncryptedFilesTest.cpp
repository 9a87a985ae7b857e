/*
 * Runs the encrypted file handler and the migrator on files in a temporary folder, through a file
 * system that can be told to fail. Open builds new services over a data root, so calling it again
 * acts as a restart on another folder. The tests cover names and passwords, then how failures are
 * told apart, and last that an interrupted migration loses nothing.
 */
#include "engine/storage/DataFolder.h"
#include "game/Antifraud/src/Feature/AntiFraudModuleGlobalInstaller.h"
#include "game/Antifraud/src/Infrastructure/ICachedFilesMigrator.h"
#include "game/Antifraud/src/Infrastructure/IEncryptedFilesHandler.h"
#include "game/UserProfile/src/Infrastructure/IPlayFabUserIdHolder.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Starts with no id, which stands for nobody being signed in; a test sets one to sign a player in.
struct FakeUserIdHolder final : IPlayFabUserIdHolder {
    std::optional<std::string> UserId() const override { return id; }

    std::optional<std::string> id;
};

class EncryptedFilesTest : public LoopTest {
protected:
    EncryptedFilesTest() { Open(dir / "game"); }

    void Open(const Path& root) {
        const auto dataFolder = std::make_shared<DataFolder>(root);
        cache = dataFolder->Device() / "cache";
        files = std::make_shared<FaultyFileSystem>(dataFolder->Files());

        Container container;
        container.Bind<DataFolder>().ToInstance(dataFolder);
        container.Bind<IFileSystem>().ToInstance(files);
        // The same holder goes into each new container, so an id set by a test survives Open.
        container.Bind<IPlayFabUserIdHolder>().ToInstance(player);
        container.Install<AntiFraudModuleGlobalInstaller>();
        handler = container.Resolve<IEncryptedFilesHandler>();
        migrator = container.Resolve<ICachedFilesMigrator>();
    }

    std::optional<std::string> Read(const char* name, std::string_view password = {}) {
        return handler->ReadEncryptedFile(cache / name, password).text;
    }

    TempDir dir;
    Path cache;
    std::shared_ptr<FakeUserIdHolder> player = std::make_shared<FakeUserIdHolder>();
    std::shared_ptr<FaultyFileSystem> files;
    std::shared_ptr<IEncryptedFilesHandler> handler;
    std::shared_ptr<ICachedFilesMigrator> migrator;
};

TEST_F(EncryptedFilesTest, AFileWithNoPasswordIsReadByItsStoredNameOnly) {
    ASSERT_TRUE(handler->WriteEncryptedFile(cache / "abc", "progress"));
    EXPECT_THAT(files->List(cache), ElementsAre(cache / "abc.enc"));
    EXPECT_TRUE(handler->IsFileExists(cache / "abc"));
    EXPECT_EQ(Read("abc.enc"), "progress");
    // The file was sealed with a password ending in "abc.enc", while this read derives one ending
    // in "abc".
    EXPECT_EQ(Read("abc"), std::nullopt);

    // The place is part of the password, so a moved file no longer opens.
    files->Move(cache / "abc.enc", cache / "copy.enc");
    EXPECT_EQ(Read("copy.enc"), std::nullopt);
}

TEST_F(EncryptedFilesTest, FilesStillOpenAfterTheDataFolderHasMoved) {
    // This folder name contains ".enc". If the full path went into the password, WithExtension
    // would find it there and add nothing, and the read by stored name would fail.
    Open(dir / "my.encore");
    handler->WriteEncryptedFile(cache / "abc", "progress");
    std::filesystem::rename(dir / "my.encore", dir / "moved");
    Open(dir / "moved");
    EXPECT_EQ(Read("abc.enc"), "progress");
}

TEST_F(EncryptedFilesTest, AGeneratedPasswordBelongsToThePlayer) {
    EXPECT_EQ(handler->GenerateFilePassword("segments.enc"), "segments.enc");
    player->id = "P1";
    EXPECT_EQ(handler->GenerateFilePassword("segments"), "P1segments.enc");

    handler->WriteEncryptedFile(cache / "segments.enc", "[]", "P1segments.enc");
    EXPECT_EQ(Read("segments.enc", "P1segments.enc"), "[]");
    EXPECT_EQ(Read("segments.enc", "P2segments.enc"), std::nullopt);
}

TEST_F(EncryptedFilesTest, TellsAbsenceTamperingAndDiskFailureApart) {
    const Path file = cache / "abc.enc";
    log::Capture lines(log::Level::Warning);
    EXPECT_FALSE(handler->ReadEncryptedFile(file).ioError);
    EXPECT_THAT(lines.Take(), IsEmpty());

    handler->WriteEncryptedFile(file, "old");
    // This fault lasts: the write fails and so does the read after it, until Heal.
    files->FailAt(1, FaultyFileSystem::Fault::Death);
    EXPECT_FALSE(handler->WriteEncryptedFile(file, "new"));
    EXPECT_TRUE(handler->ReadEncryptedFile(file).ioError);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("while writing file"), HasSubstr("while reading file")));
    files->Heal();
    EXPECT_EQ(Read("abc.enc"), "old");

    files->Append(file, "x");
    // Empties the capture of the two disk errors, so that the last check sees just the tampering
    // line.
    lines.Take();
    const auto tampered = handler->ReadEncryptedFile(file);
    EXPECT_FALSE(tampered.text || tampered.ioError);
    EXPECT_THAT(lines.Take(), ElementsAre(HasSubstr("Cheater detected!")));
    EXPECT_TRUE(handler->IsFileExists(file));
}

TEST_F(EncryptedFilesTest, TakesOnlyThePlainFilesOfAFolder) {
    EXPECT_THAT(migrator->GetDataToMigrate(cache), IsEmpty());
    // Each file holds its own name as text, and sub/e.json checks that subfolders are not
    // searched.
    for (const char* name : {"a.json", "b", "c.txt", "d.enc", "sub/e.json"}) files->Write(cache / name, name);
    for (const char* name : {"a.json", "b"}) EXPECT_TRUE(migrator->CheckIfMigrationNeeded(cache / name));
    for (const char* name : {"d.enc", "sub", "none"}) EXPECT_FALSE(migrator->CheckIfMigrationNeeded(cache / name));

    EXPECT_THAT(migrator->GetDataToMigrate(cache), ElementsAre(Pair("a", "a.json"), Pair("b", "b")));
    EXPECT_THAT(files->List(cache), ElementsAre(cache / "c.txt", cache / "d.enc"));
}

TEST_F(EncryptedFilesTest, ClashingPlainFilesAreLeftAlone) {
    // "b" and "b.json" clash. "a" has no rival but has to stay too, as nothing is changed before
    // the whole folder is read.
    for (const char* name : {"a", "b", "b.json"}) files->Write(cache / name, name);
    EXPECT_THROW(migrator->GetDataToMigrate(cache), FileError);
    EXPECT_THROW(migrator->MigrateFromOldFilesToEncrypted(cache), FileError);
    EXPECT_THAT(files->List(cache), ElementsAre(cache / "a", cache / "b", cache / "b.json"));
}

TEST_F(EncryptedFilesTest, MigrationLosesNothingWhereverItFails) {
    for (const auto fault : {FaultyFileSystem::Fault::Error, FaultyFileSystem::Fault::Death}) {
        bool failed = true;
        // Fails the first file system call, then the second, and so on, until a run gets through
        // without reaching the fault. That way the migration is interrupted at each of its steps,
        // for both kinds of fault.
        for (int nth = 1; failed; ++nth) {
            SCOPED_TRACE(nth);
            files->Remove(cache);
            for (const char* name : {"a.json", "b", "c.json"}) files->Write(cache / name, name);
            // Stored as c.enc, so c.json is an outdated copy that must not replace it.
            handler->WriteEncryptedFile(cache / "c", "saved since");

            // Armed after the setup, so that the setup's own calls do not count.
            files->FailAt(nth, fault);
            log::Guard([&] { migrator->MigrateFromOldFilesToEncrypted(cache); });
            failed = files->HasFailed();
            EXPECT_EQ(errors.Take().empty(), !failed);
            files->Heal();
            // The second run, with the disk healed, has to finish what the first left undone.
            migrator->MigrateFromOldFilesToEncrypted(cache);

            EXPECT_THAT(files->List(cache), ElementsAre(cache / "a.enc", cache / "b.enc", cache / "c.enc"));
            EXPECT_EQ(Read("a.enc"), "a.json");
            EXPECT_EQ(Read("b.enc"), "b");
            EXPECT_EQ(Read("c.enc"), "saved since");
        }
    }
}

}  // namespace
}  // namespace quillon
