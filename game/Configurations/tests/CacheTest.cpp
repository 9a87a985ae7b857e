/*
 * Checks when the cache is used instead of the download, and how it recovers from damage, a change
 * of player and disk faults. `SetUp` loads once, so each test starts with a cache of 3 hints at
 * version 1. The tests then change the site, the files or the disk, restart, and tell the source
 * by the number of hints.
 */
#include <fstream>

#include "game/Configurations/tests/SmallSiteTest.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class CacheTest : public SmallSiteTest {
protected:
    void SetUp() override {
        options.wrapFiles = [this](std::shared_ptr<IFileSystem> files) {
            // Each call puts a new wrapper into `disk`, so the tests set their faults after
            // `Launch`.
            return disk = std::make_shared<FaultyFileSystem>(std::move(files));
        };
        SmallSiteTest::SetUp();
        Load();
    }

    std::shared_ptr<FaultyFileSystem> disk;
};

// Each case publishes 5 hints over a cache that holds 3, so the number tells where the entry came from.
TEST_F(CacheTest, TheCacheIsUsedOnlyWhileItHasTheLinkedVersions) {
    struct Case {
        const char* what;
        Batch batch;
        Batch linked;
        int hints;
    };
    const BatchedConfig extra{"AdsSettings", 1, "base", "{}"};
    // In "raised in the batch alone" the link still says version 1, which the cache holds, so its
    // 3 hints are used although the batch offers version 2.
    const std::vector<Case> cases{
        {"the same version", {Hints(5, 1)}, {Hints(5, 1)}, 3},
        {"raised in both files", {Hints(5, 2)}, {Hints(5, 2)}, 5},
        {"lowered in both files", {Hints(5, 0)}, {Hints(5, 0)}, 5},
        {"raised in the batch alone", {Hints(5, 2)}, {Hints(5, 1)}, 3},
        {"the batch lags behind", {Hints(5, 0)}, {Hints(5, 1)}, 5},
        {"not linked, the same version", {Hints(5, 1)}, {}, 3},
        {"not linked, raised", {Hints(5, 2)}, {}, 5},
        {"a new entry", {Hints(5, 1), extra}, {Hints(5, 1)}, 5},
        {"a link with no entry", {Hints(5, 1)}, {Hints(5, 1), extra}, 5},
    };
    for (const auto& [what, batch, linked, hints] : cases) {
        SCOPED_TRACE(what);
        // Takes away what the previous case stored, so that each one starts from 3 hints at
        // version 1.
        remove_all(CacheFolder());
        Publish({Hints(3, 1)});
        ASSERT_EQ(HintsAfterRestart(), 3);

        Publish(batch, linked);
        EXPECT_EQ(HintsAfterRestart(), hints);
        // The same two files are requested whether the cache or the download wins.
        EXPECT_THAT(requests, ElementsAre(SegmentsUrl + ".gz", BatchUrl + ".gz"));
    }
}

TEST_F(CacheTest, ADamagedFileHasTheWholeCacheWrittenAnew) {
    // Each round publishes a new number, 11 and then 12, so hints left from the round before
    // cannot pass for the new ones.
    for (int hints = 10; const char* name : {"segments.enc", "GameSettings_base.enc"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(exists(CacheFolder() / name));
        resize_file(CacheFolder() / name, file_size(CacheFolder() / name) - 1);
        // Belongs to no published entry, so its disappearance shows that the whole folder was
        // renewed, not just the damaged file.
        std::ofstream(CacheFolder() / "Retired_base.enc") << "left over";

        Publish({Hints(++hints, 1)});
        EXPECT_EQ(HintsAfterRestart(), hints);
        EXPECT_FALSE(exists(CacheFolder() / "Retired_base.enc"));

        // The version is unchanged, so the 0 must lose to the cache just written.
        Publish({Hints(0, 1)});
        EXPECT_EQ(HintsAfterRestart(), hints) << "the new cache is sound";
    }
}

TEST_F(CacheTest, AnotherPlayerDoesNotGetThisOnesCache) {
    Publish({Hints(5, 1)});
    account->id = "BOB";
    EXPECT_EQ(HintsAfterRestart(), 5);
}

TEST_F(CacheTest, AFileThatFailsAfterItWasCheckedDropsOnlyItsConfiguration) {
    Launch();
    const Path file = CacheFolder() / "GameSettings_base.enc";
    int reads = 0;
    disk->FailWhen([&](std::string_view operation, const Path& path) {
        // The first read is the check and the second is the use, so the fault strikes between
        // them. `reads` counts only reads of this file, as the conditions before it stop the
        // evaluation.
        return operation == "Read" && path == file && ++reads == 2;
    });
    Load();
    disk->Heal();

    EXPECT_THAT(errors.Take(), testing::SizeIs(1));
    EXPECT_TRUE(Manager().Inited());
    EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 0);
    EXPECT_FALSE(exists(file));
    // With the failed file gone, this restart gets the 3 hints from the site again.
    EXPECT_EQ(HintsAfterRestart(), 3);
}

TEST_F(CacheTest, ADiskThatRefusesEveryChangeStillLetsTheDownloadBeUsed) {
    // The raised version makes the cache outdated, so the load has to try to write.
    Publish({Hints(5, 2)});
    Launch();
    disk->FailWhen(
        [](std::string_view operation, const Path&) { return operation == "Write" || operation == "Remove"; });
    Load();
    disk->Heal();

    EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 5);
    EXPECT_THAT(errors.Take(), testing::Not(testing::IsEmpty()));
}

TEST_F(CacheTest, ThePlainCacheOfAnOlderBuildIsEncryptedAndUsed) {
    remove_all(CacheFolder());
    create_directories(CacheFolder());
    std::ofstream(CacheFolder() / "segments.json") << R"({"SegmentFileElement": [{"segmentName": "default"}]})";
    // Has the same version as the site's entry with 3 hints, so 42 can come only from this file.
    std::ofstream(CacheFolder() / "GameSettings.json") << ToJson(Hints(42, 1));

    EXPECT_EQ(HintsAfterRestart(), 42);
    EXPECT_FALSE(exists(CacheFolder() / "GameSettings.json"));
    // The plain file is gone by now, so this reads the encrypted copy.
    EXPECT_EQ(HintsAfterRestart(), 42);
}

}  // namespace
}  // namespace quillon
