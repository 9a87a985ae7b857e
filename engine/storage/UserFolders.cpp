/*
 * Finds the user's folders from the environment, and the shared files from the location of the
 * running executable.
 */
#include "engine/storage/UserFolders.h"

#include <cstdlib>

namespace quillon {
namespace {

/// An empty or relative value counts as unset.
std::optional<Path> PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !Path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Path> UserFolder(const char* variable, const Path& underHome) {
    if (auto folder = PathIn(variable)) return folder;
    if (const auto home = PathIn("HOME")) return *home / underHome;
    return std::nullopt;
}

Path ShareFolder() {
    // For a program at /opt/game/bin/run, the two parent steps lead to /opt/game, and the result
    // is /opt/game/share/quillon.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quillon";
}

}  // namespace quillon
