/*
 * Writes the JSON rows of the puzzles and of their levels. A puzzle row names its levels by id and
 * its pictures by the key and guid that the picture catalog uses too, so all of these outputs have
 * to be made from the same built puzzles. A level row describes its grid cell by cell, and lists
 * the level's colours as HTML hex.
 */
#include "tools/content/src/site/PuzzleRows.h"

#include <nlohmann/json.hpp>

#include "tools/content/src/site/PictureFiles.h"

namespace quillon {
namespace {

using Json = nlohmann::json;

// Written to "colorQueue" as a number, so these values are part of the output format and can't be
// renumbered freely.
enum class ColourOrder { Strict = 1, Raise = 3 };

Json Link(const PictureNames& names) {
    return {{"type", "Sprite"}, {"key", names.key}, {"guid", names.guid}, {"subObjectName", ""}};
}

Json PuzzleRow(const BuiltPuzzle& puzzle) {
    Json levelIds = Json::array();
    for (const CutLevel& level : puzzle.levels) levelIds.push_back(level.id);
    return {{"id", puzzle.source.id},
            {"pixelImageRes", Link(PictureNames::OfPixel(puzzle.source))},
            {"finalImageRes", Link(PictureNames::OfFinal(puzzle.source))},
            {"difficulty", puzzle.source.difficulty},
            {"levelsCount", puzzle.levels.size()},
            {"levellsIDs", levelIds},
            {"requireRewardedADS", 0},
            {"openDate", ""},
            {"newLabelDateEnd", ""},
            {"minVersion", ""},
            {"tags", Json::array()},
            {"weight", 1},
            {"columnCount", puzzle.source.size},
            {"size", {LevelSide, LevelSide}},
            {"offset", {0, 0}},
            {"isFull", true},
            {"active", true},
            {"levelNumbersReward", Json::array()},
            {"xPReward", Json::array()}};
}

Json LevelRow(const CutLevel& level, ColourOrder order) {
    std::array<std::string, LevelCellCount> shapeIds;
    // A piece is written on its first cell only: if that is cell 3, the shape's id goes to entry
    // 3, and the piece's other cells keep an empty id.
    for (const CellSet& piece : level.pieces) shapeIds[piece.front()] = ShapeIdOf(piece);

    Json row = {{"id", level.id}, {"levelId", level.id}, {"actions", level.pieces.size()}, {"colorQueue", order}};
    // Indexing creates the missing objects, and the first emplace_back turns the null "field" into
    // an array. Entries are appended in cell order, so an entry's position is its cell number.
    Json& field = row["gridConfig"]["field"];
    for (int cell = 0; cell < LevelCellCount; ++cell) {
        Json& entry = field.emplace_back();
        // Written one higher than it is held in the level: 0 becomes 1.
        entry["colorIndex"] = level.cells[cell] + 1;
        entry["shapeId"] = shapeIds[cell];
    }
    for (const Pixel colour : level.colours) row["gridConfig"]["colors"].push_back(HtmlColour(colour));
    return row;
}

}  // namespace

std::string PuzzleRows(std::span<const BuiltPuzzle> puzzles) {
    Json rows = Json::array();
    for (const BuiltPuzzle& puzzle : puzzles) rows.push_back(PuzzleRow(puzzle));
    return rows.dump();
}

std::string LevelRows(const BuiltPuzzle& tutorial, std::span<const BuiltPuzzle> puzzles) {
    Json rows = Json::array();
    // Of the tutorial only the first level is written, and it must have one, as front() on an
    // empty list is undefined.
    rows.push_back(LevelRow(tutorial.levels.front(), ColourOrder::Strict));
    for (const BuiltPuzzle& puzzle : puzzles) {
        for (const CutLevel& level : puzzle.levels) rows.push_back(LevelRow(level, ColourOrder::Raise));
    }
    return rows.dump();
}

}  // namespace quillon
