#pragma once

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// The real files. Those that it makes are for their owner only. Usable from any thread.
class DiskFileSystem final : public IFileSystem {
public:
    /// A file is prepared in `scratch` before it takes its place, so that no listing ever shows half of one.
    /// With no such folder, or for a file on another disk, it is prepared next to its place.
    explicit DiskFileSystem(Path scratch = {}) : scratch_(std::move(scratch)) {}

    std::optional<std::string> Read(const Path& file) override;
    std::optional<std::uintmax_t> Size(const Path& file) override;
    bool FileExists(const Path& file) override;
    bool FolderExists(const Path& folder) override;
    std::vector<Path> List(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void Move(const Path& from, const Path& to) override;
    void CreateFolder(const Path& folder) override;
    void Remove(const Path& path) override;

private:
    Path scratch_;
};

}  // namespace quillon
