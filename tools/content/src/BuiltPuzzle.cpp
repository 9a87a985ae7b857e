/*
 * Turns one source into a finished puzzle. The SVG is first drawn in the pixel style and reduced
 * to one colour per cell, then split into levels that are cut and checked one by one. The smooth
 * final picture is drawn last, so a puzzle with a refused level never gets that far.
 */
#include "tools/content/src/BuiltPuzzle.h"

#include "tools/content/src/levels/Cutter.h"
#include "tools/content/src/levels/LevelRules.h"
#include "tools/content/src/sources/SourceError.h"

namespace quillon {
namespace {

constexpr int SamplesPerCell = 5;

/// Hard edges keep a blend of two colours from being taken for a third.
constexpr std::string_view PixelStyle =
    "* { shape-rendering: crispEdges } .final-only { display: none } .pixel-only { display: inline }";

PixelPicture DrawPixelPicture(const PuzzleSource& source, Rasteriser& rasteriser) {
    // A puzzle of size 2 has 2 * 12 = 24 cells a side and is sampled 24 * 5 = 120 pixels wide.
    const int cells = source.size * LevelSide;
    const Drawing drawing = rasteriser.Draw({.name = source.id + "_samples",
                                             .file = source.pictureFile,
                                             .svg = source.svg,
                                             .width = cells * SamplesPerCell,
                                             .style = PixelStyle});
    const RasterImage samples = DecodePng(drawing.png);
    // Only the width is requested, so a drawing that is not square shows up in the height here.
    if (samples.width != samples.height) throw SourceError(source.pictureFile, "the picture is not square");
    if (std::ranges::any_of(samples.pixels, [](Pixel sample) { return sample.a != 255; })) {
        throw SourceError(source.pictureFile, "the picture has transparent parts");
    }
    return Pixelate(samples, cells, source.palette);
}

}  // namespace

BuiltPuzzle BuildPuzzle(const PuzzleSource& source, Rasteriser& rasteriser) {
    BuiltPuzzle puzzle{.source = source, .pixels = DrawPixelPicture(source, rasteriser)};
    for (int index = 0; index < source.size * source.size; ++index) {
        CutLevel level = LevelOf(puzzle.pixels, index);
        // The id must be set before the cutting, which takes its random seed from it. Ids count
        // from 1, so index 0 of "cat" is "cat_1".
        level.id = fmt::format("{}_{}", source.id, index + 1);
        // Pieces by hand come first, as `CutRemainingCells` fills only what they leave uncovered.
        // The same rows apply to each level of the source.
        level.pieces = PiecesByHand(level, source.pieces, source.entryFile);
        CutRemainingCells(level, source.difficulty);
        CheckLevel(level, source.pictureFile);
        puzzle.levels.push_back(std::move(level));
    }
    puzzle.finalPicture = rasteriser.Draw(
        {.name = source.id + "_final", .file = source.pictureFile, .svg = source.svg, .width = FinalPictureSize});
    return puzzle;
}

}  // namespace quillon
