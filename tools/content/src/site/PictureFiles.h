#pragma once

#include <span>
#include <string>

#include "tools/content/src/BuiltPuzzle.h"
#include "tools/content/src/FileSet.h"

namespace quillon {

/// The names of a downloadable picture. They follow from the puzzle's id alone, so they outlast a redrawing.
struct PictureNames {
    std::string key;
    std::string guid;
    std::string file;

    static PictureNames OfPixel(const PuzzleSource& puzzle);
    static PictureNames OfFinal(const PuzzleSource& puzzle);
};

/// Both pictures of every puzzle, and catalog.json, which lists them.
FileSet PictureFiles(std::span<const BuiltPuzzle> puzzles);

}  // namespace quillon
