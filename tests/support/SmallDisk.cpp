#include "tests/support/SmallDisk.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <sys/mount.h>

namespace quillon {
namespace {

constexpr auto FillerName = ".filler";

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& folder) {
    throw std::system_error(errno, std::generic_category(), fmt::format("Cannot {} {}", what, folder.string()));
}

}  // namespace

std::optional<std::string> SmallDisk::WhyNot(const std::filesystem::path& folder) {
    try {
        const SmallDisk trial(folder, 1);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t megabytes) : folder_(std::move(folder)) {
    const std::string options = fmt::format("size={}m,mode=0700", megabytes);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) Fail("mount a small disk on", folder_);
}

SmallDisk::~SmallDisk() {
    // Lazily: a game that failed its test may still hold files there.
    if (readOnly_) ::umount2(folder_.c_str(), MNT_DETACH);
    ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    std::ofstream filler(folder_ / FillerName, std::ios::binary | std::ios::app);
    const std::vector<char> block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

void SmallDisk::Free() {
    std::filesystem::remove(folder_ / FillerName);
}

// A bind mount of the folder onto itself, made read-only: the game's open files lie on the mount below, so the
// remount does not wait for them, and every path that the game opens from now on leads to the read-only one.
void SmallDisk::MakeReadOnly() {
    if (readOnly_) return;
    if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) Fail("bind", folder_);
    if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(folder_.c_str(), MNT_DETACH);
        Fail("make read-only", folder_);
    }
    readOnly_ = true;
}

void SmallDisk::MakeWritable() {
    if (!readOnly_) return;
    if (::umount2(folder_.c_str(), MNT_DETACH) != 0) Fail("unmount the read-only view of", folder_);
    readOnly_ = false;
}

}  // namespace quillon
