/*
 * Exercises the construction of a DataFolder on a real temporary directory: its permissions, its
 * lock, and the making and checking of its device id. Most tests build a folder, alter it on disk
 * through files or the standard library, and build it again to see whether it is accepted or
 * refused.
 */
#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/DiskFileSystem.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFolderTest : public testing::Test {
protected:
    // Building the folder must throw a FileError whose message holds both its path and the reason.
    static void ExpectRefused(const Path& folder, const std::string& reason) {
        EXPECT_THAT([&] { DataFolder{folder}; },
                    ThrowsMessage<FileError>(AllOf(HasSubstr(folder.string()), HasSubstr(reason))));
    }

    TempDir dir;
    Path root = dir / "deep/game";
    DiskFileSystem files;
};

TEST_F(DataFolderTest, IsPrivateAndKeepsItsIdWhenMoved) {
    const std::string id = DataFolder(root).DeviceId();
    fs::rename(root, dir / "moved");
    // Opens the folder to everyone, so that the check below proves that construction narrows an
    // existing folder to its owner.
    fs::permissions(dir / "moved", fs::perms::all);

    const DataFolder moved(dir / "moved/");
    EXPECT_EQ(moved.DeviceId(), id);
    EXPECT_EQ(moved.Root(), dir / "moved");
    EXPECT_EQ(fs::status(moved.Root()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(moved.Device()) && fs::is_directory(moved.Records()));
    // The old path no longer exists, so this makes a new folder, which must get an id of its own.
    EXPECT_NE(DataFolder(root).DeviceId(), id);
}

TEST_F(DataFolderTest, ServesOneGameAtATime) {
    {
        // The inner scope ends the first folder's life, and the same path must then be free again.
        const DataFolder first(root);
        ExpectRefused(root, "in use");
    }
    EXPECT_NO_THROW(DataFolder{root});
}

TEST_F(DataFolderTest, NamesAFolderThatCannotBeMade) {
    files.Write(dir / "file", "");
    ExpectRefused(dir / "file", "Cannot use");
    // Here a regular file stands where a parent folder is needed.
    ExpectRefused(dir / "file/game", "Cannot use");
}

TEST_F(DataFolderTest, NeverOverwritesADamagedId) {
    ASSERT_NO_THROW(DataFolder{root});
    const std::string good = *files.Read(root / "device-id");
    std::string oneDigitOff = good;
    // Keeps the length and changes one character, so a check of length alone would not notice.
    oneDigitOff[5] = good[5] == '0' ? '1' : '0';

    for (const std::string& damaged : {std::string(), good.substr(0, 20), oneDigitOff}) {
        files.Write(root / "device-id", damaged);
        ExpectRefused(root, "device-id is damaged");
        // Refusing must leave the damaged bytes as they were.
        EXPECT_EQ(files.Read(root / "device-id"), damaged);
    }
}

TEST_F(DataFolderTest, AMissingIdIsMadeOnlyWhereNoSaveLies) {
    ASSERT_NO_THROW(DataFolder{root});
    files.Remove(root / "device-id");
    std::vector<Path> asked;
    const auto holdsSave = [&](bool answer) {
        // `answer` is copied because it is a parameter of the outer call, which is over by the
        // time the callback runs; `asked` outlives both and is shared by reference.
        return [&, answer](const Path& folder) {
            asked.push_back(folder);
            return answer;
        };
    };

    EXPECT_THAT([&] { DataFolder(root, holdsSave(true)); },
                ThrowsMessage<FileError>(AllOf(HasSubstr((root / "device-id").string() + " is missing"),
                                               HasSubstr("another folder with --data-dir"))));
    EXPECT_FALSE(files.FileExists(root / "device-id"));
    EXPECT_NO_THROW(DataFolder(root, holdsSave(false)));
    EXPECT_TRUE(files.FileExists(root / "device-id"));
    EXPECT_NO_THROW(DataFolder(root, holdsSave(true))) << "a folder with its id is never asked about";
    // Two questions for three constructions: the refused one and the one that made the id. The
    // third found the id in place.
    EXPECT_EQ(asked, (std::vector<Path>{root, root}));
}

}  // namespace
}  // namespace quillon
