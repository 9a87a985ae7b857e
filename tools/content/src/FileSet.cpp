/*
 * Writes files only when their bytes differ, and clears a folder of regular files that are not in
 * the set.
 */
#include "tools/content/src/FileSet.h"

#include <fstream>

#include "engine/storage/DiskFileSystem.h"

namespace quillon {

namespace fs = std::filesystem;

std::optional<std::string> ReadIfPresent(const fs::path& file) {
    return DiskFileSystem().Read(file);
}

// Not through DiskFileSystem, whose files only their owner can read: a site is there to be served.
bool WriteIfChanged(const fs::path& file, std::string_view bytes) {
    // A missing file equals no bytes at all, not even empty ones, so an empty file is still
    // created.
    if (ReadIfPresent(file) == bytes) return false;

    fs::create_directories(file.parent_path());
    const fs::path unfinished = fs::path(file).concat(".part");
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    stream.close();
    if (!stream) throw FileError("Can't write " + file.string());
    // Renaming within the folder replaces the old file only once the new one is complete.
    fs::rename(unfinished, file);
    return true;
}

int MirrorFiles(const FileSet& files, const fs::path& folder) {
    int written = 0;
    for (const auto& [path, bytes] : files) written += WriteIfChanged(folder / path, bytes) ? 1 : 0;
    // Throws if the folder does not exist, so an empty set needs one that is already there.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder))) fs::remove(entry);
    }
    return written;
}

}  // namespace quillon
