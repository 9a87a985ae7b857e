#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// Files' bytes by their paths within a folder.
using FileSet = std::map<std::filesystem::path, std::string>;

/// Nothing if there is no such file.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// Whether the file had to be written.
bool WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

/// Makes `folder` hold exactly `files`, and returns how many had to be written.
int MirrorFiles(const FileSet& files, const std::filesystem::path& folder);

}  // namespace quillon
