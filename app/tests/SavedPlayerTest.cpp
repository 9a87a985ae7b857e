/*
 * Checks how HoldsAPlayer judges a data folder by what lies in it. A table pairs functions that
 * fill a folder with the answer expected, and a second test covers a database that cannot be read.
 */
#include <gmock/gmock.h>

#include "app/SavedPlayer.h"
#include "engine/storage/DiskFileSystem.h"
#include "services/backend/sqlite/BackendStore.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

TEST(SavedPlayer, IsFoundOnlyInWhatASignedInPlayerLeaves) {
    DiskFileSystem disk;
    const auto account = [](const Path& root) {
        // The store is a temporary, gone before the folder is judged.
        BackendStore(root / "backend.sqlite").Login({.titleId = "A11CE", .customId = "id", .createAccount = true}, {});
    };
    const struct {
        const char* folder;
        std::function<void(const Path& root)> make;
        bool holdsAPlayer;
    } cases[] = {
        {"fresh", [](const Path&) {}, false},
        {"leftovers",
         [&](const Path& root) {
             // Folders without files, preferences and a file under Configs do not make a player.
             std::filesystem::create_directories(root / "records");
             std::filesystem::create_directories(root / "device/userProfile");
             disk.Write(root / "device/preferences.json", "{}");
             disk.Write(root / "device/Configs/segments.enc", "x");
         },
         false},
        {"database without accounts", [](const Path& root) { BackendStore{root / "backend.sqlite"}; }, false},
        {"database with an account", account, true},
        {"profile", [&](const Path& root) { disk.Write(root / "device/userProfile/GenericData.enc", "x"); }, true},
        {"unsent change", [&](const Path& root) { disk.Write(root / "device/inventory/a/b.enc", "x"); }, true},
    };
    const TempDir dir;
    for (const auto& [folder, make, holdsAPlayer] : cases) {
        // A folder for each case, so that no case sees the files of another.
        const Path root = dir / folder;
        // Needed for the fresh case, which makes nothing itself.
        std::filesystem::create_directories(root);
        make(root);
        EXPECT_EQ(HoldsAPlayer(root), holdsAPlayer) << folder;
    }
}

TEST(SavedPlayer, ADamagedDatabaseIsNamed) {
    const TempDir dir;
    // Plain text is no SQLite database. The answer must be an exception that names the file, not
    // false.
    DiskFileSystem().Write(dir / "backend.sqlite", "no database");
    EXPECT_THAT([&] { HoldsAPlayer(dir.Path()); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("backend.sqlite")));
}

}  // namespace
}  // namespace quillon
