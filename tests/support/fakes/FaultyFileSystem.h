#pragma once

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// Passes operations on to another file system, counts them, and fails those that it is told to. Workers may call
/// it too.
class FaultyFileSystem final : public IFileSystem {
public:
    enum class Fault {
        /// That one operation throws `FileError` and does nothing.
        Error,
        /// So do all that follow: the files stay as a process that died there would have left them.
        Death,
    };

    explicit FaultyFileSystem(std::shared_ptr<IFileSystem> files) : files_(std::move(files)) {}

    /// The system's error number for why an operation fails; its words go into the error's message.
    void FailWith(int error) {
        const std::scoped_lock lock(mutex_);
        error_ = error;
    }

    /// At the Nth operation from now, counted from 1.
    void FailAt(int nth, Fault fault = Fault::Error);
    /// At each operation that the rule picks by its name ("Read", "Write", ...) and its path.
    void FailWhen(std::function<bool(std::string_view operation, const Path&)> rule);
    /// Ends all faults.
    void Heal();

    int OperationCount() const { return count_; }
    /// False when a run was over before the operation that was to fail: the end of a sweep over N.
    bool HasFailed() const { return failed_; }

    std::optional<std::string> Read(const Path& file) override { return Pass("Read", file).Read(file); }
    std::optional<std::uintmax_t> Size(const Path& file) override { return Pass("Size", file).Size(file); }
    bool FileExists(const Path& file) override { return Pass("FileExists", file).FileExists(file); }
    bool FolderExists(const Path& folder) override { return Pass("FolderExists", folder).FolderExists(folder); }
    std::vector<Path> List(const Path& folder) override { return Pass("List", folder).List(folder); }
    void Write(const Path& file, std::string_view bytes) override { Pass("Write", file).Write(file, bytes); }
    void Append(const Path& file, std::string_view bytes) override { Pass("Append", file).Append(file, bytes); }
    void Move(const Path& from, const Path& to) override { Pass("Move", from).Move(from, to); }
    void CreateFolder(const Path& folder) override { Pass("CreateFolder", folder).CreateFolder(folder); }
    void Remove(const Path& path) override { Pass("Remove", path).Remove(path); }

private:
    IFileSystem& Pass(std::string_view operation, const Path& path);

    std::shared_ptr<IFileSystem> files_;
    std::function<bool(std::string_view, const Path&)> rule_;
    std::optional<int> failAt_;
    Fault fault_ = Fault::Error;
    std::mutex mutex_;
    int error_ = EIO;
    std::atomic<int> count_ = 0;
    std::atomic<bool> failed_ = false;
};

}  // namespace quillon
