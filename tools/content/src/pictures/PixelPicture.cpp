/*
 * Turns a finely drawn square image into a small grid of palette places by majority vote, and such
 * a grid back into an image. Pixelate lets every sample vote for its nearest colour, gives each
 * cell the winner, and then repaints isolated cells one level at a time, with the same votes
 * choosing the replacement. Cells and votes share one index over the whole picture, row * side +
 * column; the speck pass gets there from a level's own cell numbers through PlaceInPicture.
 */
#include "tools/content/src/pictures/PixelPicture.h"

#include "tools/content/src/levels/LevelCells.h"

namespace quillon {
namespace {

/// How many of a cell's samples lie nearest to each colour of the palette.
using Votes = std::vector<int>;

int Nearest(const std::vector<PerceivedColour>& palette, Pixel sample) {
    const PerceivedColour seen(sample);
    const auto distance = [&](const PerceivedColour& colour) { return colour.DistanceTo(seen); };
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

std::vector<Votes> CountVotes(const RasterImage& samples, int side, const std::vector<Pixel>& colours) {
    const std::vector<PerceivedColour> palette(colours.begin(), colours.end());
    const int perCell = samples.width / side;
    std::vector<Votes> votes(side * side, Votes(palette.size()));
    std::optional<Pixel> previous;
    int nearest = 0;
    for (int index = 0; const Pixel sample : samples.pixels) {
        // Neighbouring samples are often equal, so the search runs only when the colour changes.
        // The empty `previous` differs from every sample, which makes the first one search.
        if (sample != previous) nearest = Nearest(palette, sample);
        previous = sample;
        // The divisions round down, so their order matters. With 40 samples a row and a side of
        // 10, perCell is 4: sample 205 lies in row 5, column 5, and votes in cell 5 / 4 * 10 + 5 /
        // 4 = 11.
        ++votes[index / samples.width / perCell * side + index % samples.width / perCell][nearest];
        ++index;
    }
    return votes;
}

/// One pass is enough: a speck has no like neighbour to leave stranded, and gains one that then stays.
void RemoveSpecks(PixelPicture& picture, int level, const std::vector<Votes>& votes, int firstAccent) {
    for (int cell = 0; cell < LevelCellCount; ++cell) {
        const int place = PlaceInPicture(picture.side, level, cell);
        std::vector<int> around;
        for (const int neighbour : NeighboursOf(cell)) {
            around.push_back(picture.cells[PlaceInPicture(picture.side, level, neighbour)]);
        }
        int& colour = picture.cells[place];
        if (colour >= firstAccent || std::ranges::count(around, colour) > 0) continue;
        // The neighbours' colour with the most votes in this cell wins; on equal votes, the one
        // that more neighbours have. The write goes through a reference, so later cells already
        // see the new colour.
        colour = std::ranges::max(
            around, {}, [&](int other) { return std::pair(votes[place][other], std::ranges::count(around, other)); });
    }
}

}  // namespace

RasterImage PixelPicture::ToImage(int pixelsPerCell) const {
    RasterImage image{.width = side * pixelsPerCell, .height = side * pixelsPerCell};
    for (int row = 0; row < side; ++row) {
        std::vector<Pixel> line;
        for (int column = 0; column < side; ++column) {
            line.insert(line.end(), pixelsPerCell, palette[cells[row * side + column]]);
        }
        for (int copy = 0; copy < pixelsPerCell; ++copy) {
            image.pixels.insert(image.pixels.end(), line.begin(), line.end());
        }
    }
    return image;
}

PixelPicture Pixelate(const RasterImage& samples, int side, const PicturePalette& palette) {
    const std::vector<Votes> votes = CountVotes(samples, side, palette.colours);
    PixelPicture picture{.side = side, .palette = palette.colours};
    for (const Votes& cell : votes) {
        // On a tie max_element returns the first, so the colour that stands earlier in the palette
        // wins.
        picture.cells.push_back(static_cast<int>(std::ranges::max_element(cell) - cell.begin()));
    }
    for (int level = 0; level < side * side / LevelCellCount; ++level) {
        RemoveSpecks(picture, level, votes, palette.firstAccent);
    }
    return picture;
}

}  // namespace quillon
