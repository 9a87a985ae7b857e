/*
 * Composes one large SVG and has the rasteriser turn it into a PNG. Each puzzle becomes an entry
 * with three panels (final picture, pixel picture, pixel picture with outlines) and two caption
 * lines, and entries fill a grid row by row. Panels are drawn in units of cells and scaled by
 * their own viewBox, while the sheet around them uses pixels. A line of figures over all the
 * puzzles closes the sheet.
 */
#include "tools/content/src/ContactSheet.h"

#include "tools/content/src/levels/LevelFigures.h"

namespace quillon {
namespace {

constexpr int Columns = 2;
constexpr int Panel = 288;
constexpr int Gap = 12;
constexpr int Margin = 24;
constexpr int CaptionHeight = 52;
// Includes the margin to its right: 3 * 288 + 2 * 12 + 24 = 912, so the sheet adds only the left
// margin.
constexpr int EntryWidth = 3 * Panel + 2 * Gap + Margin;
constexpr int EntryHeight = Panel + CaptionHeight + Margin;

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    // The unary plus turns the character into its number, so "&" becomes "&#38;". Quotes stay as
    // they are, which suits text between tags but not an attribute value.
    for (const char c : text) escaped += c == '&' || c == '<' || c == '>' ? fmt::format("&#{};", +c) : std::string{c};
    return escaped;
}

std::string Cells(const PixelPicture& picture) {
    std::vector<std::string> paths(picture.palette.size());
    for (int cell = 0; cell < std::ssize(picture.cells); ++cell) {
        // Adds a unit square to the path of the cell's colour. In a picture 24 cells wide, cell 25
        // gives "M1 1h1v1h-1z".
        paths[picture.cells[cell]] += fmt::format("M{} {}h1v1h-1z", cell % picture.side, cell / picture.side);
    }
    std::string svg;
    for (std::size_t colour = 0; colour < paths.size(); ++colour) {
        svg += fmt::format(R"(<path fill="{}" d="{}"/>)", HtmlColour(picture.palette[colour]), paths[colour]);
    }
    return svg;
}

// Draws a cell's right and lower edge where the piece ends, so a border between two pieces is
// drawn once, by the piece on its left or above. The level's top and left edges are left to the
// white frame.
std::string PieceOutlines(const CutLevel& level) {
    std::string path;
    for (const CellSet& piece : level.pieces) {
        for (const int cell : piece) {
            // The binary search relies on pieces being in ascending order. In the last column,
            // `cell + 1` is the first cell of the next row, which a piece at most 4 columns wide
            // can't also hold.
            const auto lacks = [&](int other) { return !std::ranges::binary_search(piece, other); };
            if (lacks(cell + 1)) path += fmt::format("M{} {}v1", ColumnOf(cell) + 1, RowOf(cell));
            if (lacks(cell + LevelSide)) path += fmt::format("M{} {}h1", ColumnOf(cell), RowOf(cell) + 1);
        }
    }
    return fmt::format(R"(<path d="{0}" stroke="#1d1626" stroke-width=".12" stroke-linecap="round"/>)"
                       R"(<rect width="{1}" height="{1}" fill="none" stroke="#fff" stroke-width=".3"/>)",
                       path, LevelSide);
}

std::string Moved(int x, int y, std::string_view svg) {
    // The delimiter `svg` is needed because the text itself contains `)"`, which would end a plain
    // raw string.
    return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y, svg);
}

std::string Entry(const BuiltPuzzle& puzzle) {
    const int size = puzzle.source.size;
    std::string outlines;
    std::string counts;
    for (int index = 0; const CutLevel& level : puzzle.levels) {
        outlines += Moved(index % size * LevelSide, index / size * LevelSide, PieceOutlines(level));
        // Builds a list such as "3/17, 4/20", in the order of the levels.
        counts += fmt::format("{}{}/{}", index == 0 ? "" : ", ", level.colours.size(), level.pieces.size());
        ++index;
    }
    const auto panel = [&](int place, const std::string& svg) {
        // The viewBox is as wide as the picture has cells, so 24 cells share 288 pixels at 12
        // pixels each.
        return fmt::format(R"(<svg x="{0}" width="{1}" height="{1}" viewBox="0 0 {2} {2}">{3}</svg>)",
                           place * (Panel + Gap), Panel, puzzle.pixels.side, svg);
    };
    const std::string cells = Cells(puzzle.pixels);
    // The final picture is linked by file name only, so it must be where the rasteriser can find
    // it.
    return fmt::format(R"(<image href="{0}" width="{1}" height="{1}"/>)", puzzle.finalPicture.fileName, Panel) +
           panel(1, cells) + panel(2, cells + outlines) +
           fmt::format(R"(<text y="{}" font-weight="bold">{} ({}), difficulty {}</text>)", Panel + 22,
                       EscapeXml(puzzle.source.title), puzzle.source.id, puzzle.source.difficulty) +
           fmt::format(R"(<text y="{}">colours/pieces: {}</text>)", Panel + 44, counts);
}

}  // namespace

std::string DrawContactSheet(std::span<const BuiltPuzzle> puzzles, Rasteriser& rasteriser) {
    std::string entries;
    LevelFigures figures;
    for (int index = 0; const BuiltPuzzle& puzzle : puzzles) {
        entries += Moved(Margin + index % Columns * EntryWidth, Margin + index / Columns * EntryHeight, Entry(puzzle));
        figures.Add(puzzle.levels);
        ++index;
    }
    const int width = Margin + Columns * EntryWidth;
    // Rounds the rows up: 5 puzzles in 2 columns take (5 + 1) / 2 = 3 rows, 48 + 3 * 364 = 1140
    // pixels.
    const auto height = 2 * Margin + (puzzles.size() + Columns - 1) / Columns * EntryHeight;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="Manrope" font-size="16">)"
        R"(<rect width="{0}" height="{1}" fill="#FBF3E4"/>{2}<text x="{3}" y="{4}">{5}</text></svg>)",
        width, height, entries, Margin, height - Margin, figures.ToString());
    return rasteriser.Draw({.name = "contact-sheet", .file = "contact-sheet.png", .svg = svg, .width = width}).png;
}

}  // namespace quillon
