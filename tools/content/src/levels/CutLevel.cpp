/*
 * Copies one block out of a pixel picture and renumbers its colours: a block that uses palette
 * places 2 and 5 gets colours 0 and 1.
 */
#include "tools/content/src/levels/CutLevel.h"

namespace quillon {

CutLevel LevelOf(const PixelPicture& picture, int index) {
    std::map<int, CellSet> areas;
    for (int cell = 0; cell < LevelCellCount; ++cell) {
        areas[picture.cells[PlaceInPicture(picture.side, index, cell)]].push_back(cell);
    }
    CutLevel level;
    // The map iterates by ascending palette place, which fixes the colours' order.
    for (const auto& [colour, area] : areas) {
        for (const int cell : area) level.cells[cell] = static_cast<int>(level.colours.size());
        level.colours.push_back(picture.palette[colour]);
    }
    return level;
}

}  // namespace quillon
