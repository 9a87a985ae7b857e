/*
 * Collects two PNGs for every puzzle, the pixel picture and the final one, and writes a catalog
 * that describes them. Key, guid and path come from NamesOf, while size and checksum are taken
 * from the very bytes that are stored, so a redrawn picture shows up in the catalog as a new
 * checksum under an old key.
 */
#include "tools/content/src/site/PictureFiles.h"

#include <nlohmann/json.hpp>

#include "engine/storage/crypto/Crypto.h"

namespace quillon {
namespace {

// For the id "cat" and the kind "pixel", the key is "puzzles/cat/pixel" and the file
// "pictures/cat_pixel.png". The guid is cut from the key's checksum, so a change to the key's
// pattern changes every guid as well.
PictureNames NamesOf(const PuzzleSource& puzzle, std::string_view kind) {
    const std::string key = fmt::format("puzzles/{}/{}", puzzle.id, kind);
    return {
        .key = key, .guid = Checksum(key).substr(0, 32), .file = fmt::format("pictures/{}_{}.png", puzzle.id, kind)};
}

}  // namespace

PictureNames PictureNames::OfPixel(const PuzzleSource& puzzle) {
    return NamesOf(puzzle, "pixel");
}

PictureNames PictureNames::OfFinal(const PuzzleSource& puzzle) {
    return NamesOf(puzzle, "final");
}

FileSet PictureFiles(std::span<const BuiltPuzzle> puzzles) {
    FileSet files;
    auto assets = nlohmann::json::array();
    const auto add = [&](const PictureNames& names, const std::string& png, std::string_view filter) {
        assets.push_back({{"key", names.key},
                          {"guid", names.guid},
                          {"file", names.file},
                          {"size", png.size()},
                          {"checksum", Checksum(png)},
                          {"filter", filter}});
        files[names.file] = png;
    };
    for (const BuiltPuzzle& puzzle : puzzles) {
        // Stored at one image pixel per cell, so it must be enlarged without smoothing, which
        // would blur the cells into each other.
        add(PictureNames::OfPixel(puzzle.source), EncodePng(puzzle.pixels.ToImage(1)), "nearest");
        add(PictureNames::OfFinal(puzzle.source), puzzle.finalPicture.png, "smooth");
    }
    files["catalog.json"] = nlohmann::json{{"assets", assets}}.dump(2) + "\n";
    return files;
}

}  // namespace quillon
