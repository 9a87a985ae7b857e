#pragma once

#include <filesystem>
#include <string>

namespace quillon {

struct BuildFolders {
    std::filesystem::path content;  ///< The sources.
    std::filesystem::path share;    ///< Receives site/ and resources/.
    std::filesystem::path work;     ///< Receives contact-sheet.png, and the drawings kept for the next run.
};

struct BuildReport {
    std::string figures;  ///< One line on the levels, their colours and their pieces.
    int picturesDrawn = 0;
    int filesWritten = 0;
};

/// Builds the site and the tutorial's pictures. The same sources give the same bytes, and a file that is already
/// right is left alone. Sources that would make a broken game raise `SourceError` before `share` is touched.
BuildReport BuildContent(const BuildFolders& folders);

}  // namespace quillon
