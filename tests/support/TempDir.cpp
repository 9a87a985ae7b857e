/*
 * Makes a uniquely named folder and deletes it with all its contents on destruction.
 */
#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quillon {

TempDir::TempDir(const std::filesystem::path& parent) {
    std::string pattern = parent / "quillon-test-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quillon
