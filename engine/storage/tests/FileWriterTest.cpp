/*
 * Checks the order of queued writes, the delivery of their answers and when Queue has to wait. The
 * first test records the names as the jobs run and compares them after Flush. The second holds one
 * write open with a semaphore to tell waiting from not waiting.
 */
#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/storage/FileWriter.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileWriterTest, WritesInTheOrderAskedAndAnswersOnTheCallersThread) {
    std::vector<std::string> written;
    std::vector<std::pair<std::string, bool>> answers;
    log::Capture errors;
    {
        FileWriter writer;
        const auto record = [&](std::string name, bool result) {
            // The job runs after this helper has returned, so it copies its name and result and
            // refers only to the list outside.
            return [&written, name, result] {
                written.push_back(name);
                if (name == "broken") throw std::runtime_error("the disk is gone");
                return result;
            };
        };
        const auto answer = [&](std::string name) {
            // The thread id is taken when the callback is made, which is on the queueing thread,
            // and compared when the answer arrives.
            return [&answers, name, caller = std::this_thread::get_id()](bool done) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                answers.emplace_back(name, done);
            };
        };
        writer.Queue("a", record("a1", true), answer("a1"));
        writer.Queue("b", record("b1", false), answer("b1"));
        writer.Queue("a", record("a2", true), answer("a2"));
        writer.Queue("c", record("broken", true), answer("broken"));
        writer.Flush();
        EXPECT_THAT(written, ElementsAre("a1", "b1", "a2", "broken"));
        EXPECT_THAT(answers, ElementsAre(std::pair("a1", true), std::pair("b1", false), std::pair("a2", true),
                                         std::pair("broken", false)));
        // One entry is expected: the write that returned false is answered but not logged, while
        // the one that threw is both.
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("the disk is gone")));

        // Whatever is still asked when the writer goes is written.
        writer.Queue("a", record("a3", true));
    }
    EXPECT_THAT(written, ElementsAre("a1", "b1", "a2", "broken", "a3"));
}

TEST(FileWriterTest, OnlyAWriteOfTheSameFileWaitsForAnUnfinishedOne) {
    FileWriter writer;
    std::binary_semaphore stuck(0);
    std::atomic<bool> firstOver = false;
    writer.Queue("a", [&] {
        // Keeps the first write unfinished until the semaphore is released, so the order does not
        // depend on timing.
        stuck.acquire();
        firstOver = true;
        return true;
    });
    // Were it to wait for the first, it would never return.
    writer.Queue("b", [] { return true; });
    EXPECT_FALSE(firstOver);

    // Queue is about to block this thread, so another must let the first write go on.
    std::jthread release([&] { stuck.release(); });
    writer.Queue("a", [] { return true; });
    // Holds only if the second Queue for "a" returned after the first write was over.
    EXPECT_TRUE(firstOver) << "a kill now would lose two versions of the file";
    writer.Flush();
}

}  // namespace
}  // namespace quillon
