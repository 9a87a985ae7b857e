#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quillon {

/// Writes files on a thread of its own, one after another in the order asked, so that a frame does not wait for
/// the disk. A write of a key whose last write is unfinished waits for that one first: a kill loses at most the
/// latest write of each key, and the files change in the order of the calls.
///
/// All calls but the writes themselves come from one thread, which also hears their answers.
class FileWriter {
public:
    /// Runs on the writer's thread and must own all that it touches. True when the file has its new content.
    using Write = std::function<bool()>;
    /// Hears the write's answer on the caller's thread, during `Report` or `Flush`.
    using Done = std::function<void(bool written)>;

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Finishes every write that was asked.
    ~FileWriter();

    void Queue(std::string key, Write write, Done done = {});

    /// Tells the answers of the writes that are over.
    void Report();
    /// Waits until every write asked is over, and tells their answers.
    void Flush();

private:
    struct Job {
        std::string key;
        Write write;
        Done done;
        bool written = false;
    };

    void Run(const std::stop_token& stop);
    bool IsUnfinished(const std::string& key) const;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> queued_;
    /// The key of the write under way, when there is one.
    std::optional<std::string> writing_;
    std::vector<Job> over_;
    std::jthread thread_;  // Last, so that it stops before the rest dies.
};

}  // namespace quillon
