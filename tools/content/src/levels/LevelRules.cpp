/*
 * Refuses finished levels that would not play well, by throwing a `SourceError` that says what is
 * wrong. The general check runs on each level once it is cut, and the tutorial's level then gets a
 * stricter one on top. Both judge pieces by colour and shape id, so they need the pieces to be
 * complete.
 */
#include "tools/content/src/levels/LevelRules.h"

#include "tools/content/src/sources/SourceError.h"

namespace quillon {
namespace {

constexpr double MinColourDistance = 0.1;
constexpr std::size_t MaxPiecesPerColour = 40;

constexpr std::size_t TutorialFirstColourPieces = 3;
// The place in this array is the colour's place in the level. The first shape has 7 cells in 2
// columns, with the rows 11, 01, 11 and 11.
constexpr std::array<std::string_view, 2> TutorialShapes = {"7_2_11011111", "9_4_0100011011101011"};

std::vector<std::string> ShapesOf(const CutLevel& level, int colour) {
    std::vector<std::string> shapes;
    for (const CellSet& piece : level.pieces) {
        if (level.ColourOf(piece) == colour) shapes.push_back(ShapeIdOf(piece));
    }
    return shapes;
}

}  // namespace

void CheckLevel(const CutLevel& level, const std::filesystem::path& file) {
    // Returns the error instead of throwing it, so that each `throw` stands where the rule is
    // broken.
    const auto refusal = [&](const std::string& fault) { return SourceError(file, "level " + level.id + " " + fault); };
    if (level.colours.size() == 1) throw refusal("is one flat colour");

    for (int index = 0; const Pixel colour : level.colours) {
        // Compares each colour with the ones before it, so every pair is looked at once: 4 colours
        // make 6 comparisons. A distance of exactly the minimum passes.
        for (const Pixel earlier : std::span(level.colours).first(index)) {
            const double distance = PerceivedColour(colour).DistanceTo(PerceivedColour(earlier));
            if (distance < MinColourDistance) {
                throw refusal(fmt::format("has {} and {}, which are too alike ({:.3f} apart, {} needed)",
                                          HtmlColour(earlier), HtmlColour(colour), distance, MinColourDistance));
            }
        }
        if (ShapesOf(level, index).size() > MaxPiecesPerColour) {
            throw refusal(fmt::format("has more than {} pieces of {}", MaxPiecesPerColour, HtmlColour(colour)));
        }
        ++index;
    }
}

void CheckTutorialLevel(const CutLevel& level, const std::filesystem::path& file) {
    if (ShapesOf(level, 0).size() != TutorialFirstColourPieces) {
        throw SourceError(file, fmt::format("the first colour must have exactly {} pieces", TutorialFirstColourPieces));
    }
    // The tutorial finds its two pieces by colour and shape, so neither may have a twin.
    for (int colour = 0; const std::string_view shape : TutorialShapes) {
        // A level without a second colour has no shapes there, so the count is 0 and it is refused
        // too. The message counts colours from 1.
        if (std::ranges::count(ShapesOf(level, colour), shape) != 1) {
            throw SourceError(file, fmt::format("colour {} must have exactly one piece {}", colour + 1, shape));
        }
        ++colour;
    }
}

}  // namespace quillon
