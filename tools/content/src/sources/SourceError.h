#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quillon {

/// A refusal of the content: the file to mend, and the reason.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace quillon
