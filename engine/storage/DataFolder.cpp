#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/UserFolders.h"
#include "engine/storage/crypto/Crypto.h"

namespace quillon {
namespace {

constexpr std::string_view ScratchName = ".partial";
constexpr std::size_t IdBytes = 16;
constexpr std::size_t CheckDigits = 8;

Path Normalised(const Path& folder) {
    if (folder.empty()) throw FileError("The data folder's path is empty");
    const Path path = std::filesystem::absolute(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

[[noreturn]] void Refuse(const Path& root, int error = errno) {
    throw FileError(
        fmt::format("Cannot use the data folder {}: {}", root.string(), std::generic_category().message(error)));
}

/// Every way of losing the key says the same: a player who meets it wants to know what is at stake and what to do.
[[noreturn]] void RefuseKey(const Path& file, std::string_view state) {
    throw FileError(
        fmt::format("{} {}, and it is the key to the saved game beside it: restore it from a backup, or start a new "
                    "game in another folder with --data-dir",
                    file.string(), state));
}

/// Nothing when it is missing.
std::optional<std::string> ReadKey(IFileSystem& files, const Path& file) {
    try {
        return files.Read(file);
    } catch (const FileError& error) {
        RefuseKey(file, fmt::format("cannot be read ({})", std::generic_category().message(error.Code())));
    }
}

/// The id with check digits: one changed digit would otherwise quietly open a new, empty account.
std::string DeviceIdLine(std::string_view id) {
    return fmt::format("{}-{}", id, Checksum(id).substr(0, CheckDigits));
}

}  // namespace

Path DataFolder::DefaultPath(std::string_view application) {
    const auto base = UserFolder("XDG_DATA_HOME", ".local/share");
    if (!base) throw FileError("There is no place for the data folder: neither XDG_DATA_HOME nor HOME is set");
    return *base / application;
}

DataFolder::DataFolder(const Path& root, const SaveProbe& holdsSave)
    : root_(Normalised(root)), files_(std::make_shared<DiskFileSystem>(root_ / ScratchName)), lock_(OpenRoot()) {
    Lock();
    ::fchmod(lock_.Number(), 0700);  // fails on file systems that have no modes, which is no reason not to play
    files_->Remove(root_ / ScratchName);
    for (const Path& folder : {root_ / ScratchName, Device(), Records()}) files_->CreateFolder(folder);
    if (::access(Device().c_str(), R_OK | W_OK | X_OK) != 0) Refuse(Device());
    deviceId_ = LoadDeviceId(holdsSave);
}

int DataFolder::OpenRoot() const {
    try {
        files_->CreateFolder(root_);
    } catch (const FileError& error) {
        throw FileError(fmt::format("Cannot use the data folder {}. {}", root_.string(), error.what()));
    }
    if (::access(root_.c_str(), R_OK | W_OK | X_OK) != 0) Refuse(root_);
    const int number = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) Refuse(root_);
    return number;
}

// The lock is on the folder itself and ends with the process, so neither a crash nor a backup leaves a stale one.
void DataFolder::Lock() const {
    if (::flock(lock_.Number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) Refuse(root_);
    throw FileError(fmt::format("The data folder {} is in use by a game that is already running", root_.string()));
}

std::string DataFolder::LoadDeviceId(const SaveProbe& holdsSave) const {
    const Path file = root_ / "device-id";
    auto line = ReadKey(*files_, file);
    if (!line && holdsSave && holdsSave(root_)) RefuseKey(file, "is missing");
    if (!line) {
        auto id = SecureToken(IdBytes);
        files_->Write(file, DeviceIdLine(id) + '\n');
        return id;
    }
    line->erase(line->find_last_not_of(" \r\n") + 1);
    auto id = line->substr(0, 2 * IdBytes);
    if (*line != DeviceIdLine(id)) RefuseKey(file, "is damaged");
    return id;
}

}  // namespace quillon
