#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

using Path = std::filesystem::path;

/// A file or folder could not be used. The message is one line that names it.
class FileError : public std::runtime_error {
public:
    /// `code` is the system's error number (`errno`), or 0 when there is none.
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}

    int Code() const { return code_; }

private:
    int code_;
};

/// The way to the game's files. That something is absent is an answer; every other trouble throws `FileError`,
/// so a file that merely could not be read is never taken for lost.
///
/// A change is on the disk when its call returns, unless it says otherwise. Missing folders are made on the way.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// The whole file, or nothing when there is none.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    virtual std::optional<std::uintmax_t> Size(const Path& file) = 0;
    virtual bool FileExists(const Path& file) = 0;
    virtual bool FolderExists(const Path& folder) = 0;

    /// The full paths of the files directly in the folder, sorted; none when there is no such folder.
    virtual std::vector<Path> List(const Path& folder) = 0;

    /// Makes or replaces the file. Whenever the process or the power dies, it has its old or its new content.
    virtual void Write(const Path& file, std::string_view bytes) = 0;

    /// Adds to the end of the file. Cheap, but neither atomic nor durable: for logs.
    virtual void Append(const Path& file, std::string_view bytes) = 0;

    /// Renames in one step, replacing a file at `to`.
    virtual void Move(const Path& from, const Path& to) = 0;

    virtual void CreateFolder(const Path& folder) = 0;

    /// Deletes a file, or a folder with all that it holds. What is absent already is no error.
    virtual void Remove(const Path& path) = 0;
};

}  // namespace quillon
