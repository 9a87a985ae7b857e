/*
 * Runs DiskFileSystem against a real temporary directory. The tests cover ordinary use, the
 * difference between a missing file and a failing one, and a process killed while it writes. The
 * scratch folder and the target's folder are both inspected for leftovers.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/DiskFileSystem.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class DiskFileSystemTest : public testing::Test {
protected:
    // Declared before files, which needs its path, and therefore destroyed after it.
    TempDir dir;
    DiskFileSystem files{dir / "scratch"};
};

TEST_F(DiskFileSystemTest, WritesListsMovesAndRemoves) {
    // Zero bytes must survive the round trip, and 200,003 bytes replace a file of three.
    const std::string bytes = std::string(200'000, '\0') + "end";
    files.Write(dir / "a/b/two", "old");
    files.Write(dir / "a/b/two", bytes);
    files.Append(dir / "a/b/sub/log", "x");
    files.Append(dir / "a/b/sub/log", "y");
    files.Move(dir / "a/b/sub/log", dir / "a/b/one");

    EXPECT_THAT(files.List(dir / "a/b"), ElementsAre(dir / "a/b/one", dir / "a/b/two"));
    EXPECT_EQ(files.Read(dir / "a/b/one"), "xy");
    EXPECT_EQ(files.Read(dir / "a/b/two"), bytes);
    EXPECT_EQ(files.Size(dir / "a/b/two"), bytes.size());
    EXPECT_THAT(files.List(dir / "scratch"), IsEmpty());
    files.Remove(dir / "a");
    EXPECT_FALSE(files.FolderExists(dir / "a"));
}

TEST_F(DiskFileSystemTest, TellsAbsenceFromFailure) {
    EXPECT_EQ(files.Read(dir / "no/file"), std::nullopt);
    EXPECT_FALSE(files.FileExists(dir / "no/file"));
    EXPECT_THAT(files.List(dir / "no"), IsEmpty());
    // Removing what does not exist must not throw.
    files.Remove(dir / "no/file");

    const Path loop = dir / "loop";
    // A link to itself cannot be resolved, which is an error and not absence, so each call below
    // must throw instead of answering that nothing is there.
    std::filesystem::create_symlink(loop, loop);
    const auto fails = ThrowsMessage<FileError>(HasSubstr(loop.string()));
    EXPECT_THAT([&] { files.Read(loop); }, fails);
    EXPECT_THAT([&] { files.FileExists(loop); }, fails);
    EXPECT_THAT([&] { files.List(loop); }, fails);
    EXPECT_THAT([&] { files.Write(loop / "file", ""); }, fails);
    EXPECT_THROW(files.Read(dir.Path()), FileError);
    // This device has no end, so reading until the end would not return.
    EXPECT_THROW(files.Read("/dev/zero"), FileError);
}

TEST_F(DiskFileSystemTest, DyingInTheMiddleOfAWriteLeavesTheOldFileAndNothingBesideIt) {
    const Path save = dir / "saves/save";
    files.Write(save, "old");

    const auto writeTooMuch = [&] {
        const rlimit noCore{0, 0};
        const rlimit small{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        // Writing past 100 bytes raises SIGXFSZ, which kills the process partway through the 1000
        // bytes. The core limit of zero keeps that death from leaving a core file.
        setrlimit(RLIMIT_FSIZE, &small);
        files.Write(save, std::string(1000, 'n'));
    };
    // The statement runs in a child process, so neither the limits nor the signal reach this one.
    EXPECT_EXIT(writeTooMuch(), testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(files.Read(save), "old");
    EXPECT_THAT(files.List(dir / "saves"), ElementsAre(save));
}

}  // namespace
}  // namespace quillon
