/*
 * Checks that failed writes lead to one notice in each run of trouble. A run opens with the first
 * failure and lasts until each store that failed has written again, however often the stores fail
 * meanwhile.
 */
#include <cerrno>

#include <gmock/gmock.h>

#include "engine/storage/SaveHealth.h"

namespace quillon {
namespace {

using Failure = SaveFailure;

TEST(SaveHealthTest, TellsOnceInEachRunOfTroubleWhichEndsWhenEveryFailedStoreHasWritten) {
    SaveHealth health("/data");
    health.Written("profile");
    EXPECT_FALSE(health.TakeNotice());

    health.Failed("profile", ENOSPC);
    health.Failed("backend", EROFS);
    const auto notice = health.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->failure, Failure::DiskFull) << "the run's first cause is the one told";
    EXPECT_EQ(notice->folder, "/data");

    health.Failed("profile", ENOSPC);
    health.Written("profile");
    EXPECT_FALSE(health.TakeNotice()) << "told once, while the backend still fails";
    EXPECT_TRUE(health.Current());

    // The backend was the last store still failing, so this write closes the run. The next failure
    // opens another, which is told with its own cause and not the earlier full disk.
    health.Written("backend");
    EXPECT_FALSE(health.Current());
    health.Failed("queue", EACCES);
    const auto again = health.TakeNotice();
    ASSERT_TRUE(again) << "a new run is told of";
    EXPECT_EQ(again->failure, Failure::ReadOnly);
}

TEST(SaveHealthTest, AskingAgainTellsOfTheNextFailure) {
    SaveHealth health("/data");
    health.Failed("backend", ENOSPC);
    ASSERT_TRUE(health.TakeNotice());
    health.AskAgain();
    EXPECT_FALSE(health.TakeNotice()) << "no write has failed since";
    // The same store with the same error is enough, though the run never ended.
    health.Failed("backend", ENOSPC);
    EXPECT_TRUE(health.TakeNotice());
}

TEST(SaveHealthTest, NamesTheReasonByTheErrorNumber) {
    // Zero stands for a failure without an error number, and gets the same general reason as EIO.
    const std::pair<int, Failure> cases[] = {
        {ENOSPC, Failure::DiskFull}, {EDQUOT, Failure::DiskFull}, {EROFS, Failure::ReadOnly},
        {EACCES, Failure::ReadOnly}, {EPERM, Failure::ReadOnly},  {EIO, Failure::DiskFailed},
        {0, Failure::DiskFailed},
    };
    for (const auto& [error, failure] : cases) EXPECT_EQ(SaveFailureOf(error), failure) << error;
}

}  // namespace
}  // namespace quillon
