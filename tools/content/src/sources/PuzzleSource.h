#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/src/pictures/PicturePalette.h"

namespace quillon {

/// A puzzle as its author gives it: an entry and a picture.
struct PuzzleSource {
    std::string id;
    std::string title;
    int size = 1;        ///< Levels along each side.
    int difficulty = 1;  ///< From 1 to 5.
    PicturePalette palette;
    std::optional<int> checkpoint;    ///< The journey's checkpoint that grants it.
    std::optional<int> day;           ///< The daily week's day that grants it, from 1.
    std::vector<std::string> pieces;  ///< The tutorial's hand-set pieces, a row of letters for each row of cells.
    std::string svg;
    std::filesystem::path entryFile;
    std::filesystem::path pictureFile;
};

/// From puzzles.json. Ids are unique, and each puzzle has either a checkpoint or a day.
std::vector<PuzzleSource> ReadPuzzles(const std::filesystem::path& content);

/// From tutorial.json: one level, which nothing grants.
PuzzleSource ReadTutorial(const std::filesystem::path& content);

}  // namespace quillon
