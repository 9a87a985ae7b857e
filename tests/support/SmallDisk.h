#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillon {

/// A file system of its own, a few MiB small, mounted on an empty folder for as long as this object lives: one that
/// can be filled up or made read-only under a running game. Mounting takes a root that may mount.
class SmallDisk {
public:
    /// Nothing, with the reason, where the folder cannot be mounted on.
    static std::optional<std::string> WhyNot(const std::filesystem::path& folder);

    explicit SmallDisk(std::filesystem::path folder, std::size_t megabytes = 8);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Takes the room that is left, in a file outside the game's own.
    void Fill();
    void Free();

    /// Files that are open stay open; every other change fails as on a read-only mount.
    void MakeReadOnly();
    void MakeWritable();

private:
    std::filesystem::path folder_;
    bool readOnly_ = false;
};

}  // namespace quillon
