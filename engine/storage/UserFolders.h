#pragma once

#include <optional>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// The XDG base folder that `variable` names, or else `underHome` in the user's home. Nothing when there is neither.
std::optional<Path> UserFolder(const char* variable, const Path& underHome);

/// share/quillon, found from the program's own place: a build folder is laid out like an install.
Path ShareFolder();

}  // namespace quillon
