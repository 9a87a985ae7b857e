/*
 * Does the file work mostly with POSIX calls and turns failures into `FileError`s that carry the
 * error number. A replacement goes through `ReplaceThrough`, which fills and syncs a temporary and
 * renames it into place, after which `SyncEntry` makes the new name durable. `ENOENT` tells a
 * missing file or folder from other trouble.
 */
#include "engine/storage/DiskFileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at the call, so nothing that changes `errno` may run between
// the failing call and this one.
[[noreturn]] void Fail(std::string_view verb, const Path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)),
                    error);
}

Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

std::optional<struct stat> Status(const Path& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) == 0) return status;
    // Only `ENOENT` means absent; a path through a folder that may not be entered, say, throws.
    if (errno != ENOENT) Fail("reach", path);
    return std::nullopt;
}

bool WriteAll(const FileDescriptor& out, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take fewer bytes than asked: of 10 it may take 4, and the next pass offers
        // the other 6. An interrupted call is simply repeated.
        const auto count = ::write(out.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

/// Makes a change of the path's entry in its folder durable. The change has been made and is seen by all, so
/// failing here must not report it as undone; some file systems cannot do this at all.
void SyncEntry(const Path& path) {
    const FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) ::fsync(folder.Number());
}

/// Answers 0, or the error's number.
int ReplaceThrough(const Path& scratch, const Path& file, std::string_view bytes) {
    std::string temporary = scratch / ".partial-XXXXXX";
    // Fills in the X's in place, so `temporary` then holds the real name; the file is open to its
    // owner only.
    const FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out.IsOpen()) return errno;
    // The content must be synced before the rename, or a power cut could leave the new name on
    // incomplete bytes.
    if (WriteAll(out, bytes) && ::fsync(out.Number()) == 0 && ::rename(temporary.c_str(), file.c_str()) == 0) return 0;
    // Kept now, since `unlink` may change `errno`.
    const int error = errno;
    ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::optional<std::string> DiskFileSystem::Read(const Path& file) {
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.IsOpen() && errno == ENOENT) return std::nullopt;
    struct stat status{};
    if (!in.IsOpen() || ::fstat(in.Number(), &status) != 0) Fail("read", file);
    if (S_ISCHR(status.st_mode)) Fail("read", file, EINVAL);  // a device may never end

    std::string bytes;
    // Only a hint: the loop reads until the end, whatever the size was.
    if (S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
    std::array<char, 64 * 1024> block;
    while (const auto count = ::read(in.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

std::optional<std::uintmax_t> DiskFileSystem::Size(const Path& file) {
    const auto status = Status(file);
    if (!status) return std::nullopt;
    return status->st_size;
}

bool DiskFileSystem::FileExists(const Path& file) {
    const auto status = Status(file);
    return status && S_ISREG(status->st_mode);
}

bool DiskFileSystem::FolderExists(const Path& folder) {
    const auto status = Status(folder);
    return status && S_ISDIR(status->st_mode);
}

std::vector<Path> DiskFileSystem::List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (FileExists(entry->path())) files.push_back(entry->path());
    }
    if (error && error.value() != ENOENT) Fail("list", folder, error.value());
    std::ranges::sort(files);
    return files;
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes) {
    CreateFolder(FolderOf(file));
    // `EXDEV` stands for not done yet: with no scratch folder, or when the rename would cross file
    // systems, the file is prepared beside its target. Other errors are not retried.
    int error = EXDEV;
    if (!scratch_.empty()) {
        CreateFolder(scratch_);
        error = ReplaceThrough(scratch_, file, bytes);
    }
    if (error == EXDEV) error = ReplaceThrough(FolderOf(file), file, bytes);
    if (error != 0) Fail("write", file, error);
    SyncEntry(file);
}

void DiskFileSystem::Append(const Path& file, std::string_view bytes) {
    CreateFolder(FolderOf(file));
    const FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (!out.IsOpen() || !WriteAll(out, bytes)) Fail("write", file);
}

void DiskFileSystem::Move(const Path& from, const Path& to) {
    CreateFolder(FolderOf(to));
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
    SyncEntry(to);
}

void DiskFileSystem::CreateFolder(const Path& folder) {
    if (FolderExists(folder)) return;
    // The root and `.` are their own parents here, which ends the recursion.
    if (FolderOf(folder) != folder) CreateFolder(FolderOf(folder));
    if (::mkdir(folder.c_str(), 0700) != 0) {
        const int error = errno;
        // Another thread or process may have made the folder since the check, which is as good.
        if (!FolderExists(folder)) Fail("create the folder", folder, error);
    }
    SyncEntry(folder);
}

void DiskFileSystem::Remove(const Path& path) {
    std::error_code error;
    const auto count = fs::remove_all(path, error);
    if (error) Fail("delete", path, error.value());
    // A count of 0 means that nothing was there, so no entry changed.
    if (count > 0) SyncEntry(path);
}

}  // namespace quillon
