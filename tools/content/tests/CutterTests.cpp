/*
 * Checks the cutter by properties of its result rather than by fixed layouts. One test cuts many
 * random regions and verifies each piece, and the other compares the number and variety of pieces
 * across difficulties.
 */
#include <gmock/gmock.h>

#include "tools/content/src/levels/Cutter.h"
#include "tools/content/src/levels/RegionCut.h"

namespace quillon {
namespace {

TEST(Cutter, CutsRaggedRegionsWithNoNeedlessSingleCell) {
    // The fixed seed makes a failure repeatable.
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        CellSet scattered;
        for (int cell = 0; cell < LevelCellCount; ++cell) {
            if (random.Value() < 0.65) scattered.push_back(cell);
        }
        for (const CellSet& region : ConnectedParts(scattered)) {
            CellSet covered;
            for (const CellSet& piece : RegionCut(region, {}, random).Pieces()) {
                ASSERT_EQ(ConnectedParts(piece).size(), 1U);
                ASSERT_TRUE(CellBox::Around(piece).FitsPiece());
                // A single cell is allowed only where the region itself is one cell.
                ASSERT_TRUE(piece.size() > 1 || region.size() == 1);
                covered.insert(covered.end(), piece.begin(), piece.end());
            }
            // Once sorted, an overlap shows as a repeated cell and a gap as a missing one, so
            // equality proves an exact cover.
            std::ranges::sort(covered);
            ASSERT_EQ(covered, region);
        }
    }
}

TEST(Cutter, GivesMorePiecesAsDifficultyRisesAndVariesThem) {
    std::size_t easierCount = 0;
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        std::size_t count = 0;
        std::size_t shapeCount = 0;
        for (const char* id : {"a_1", "a_2", "a_3", "a_4"}) {
            CutLevel level{.id = id, .colours = {Pixel{}}};
            CutRemainingCells(level, difficulty);
            std::set<std::string> shapes;
            for (const CellSet& piece : level.pieces) shapes.insert(ShapeIdOf(piece));
            count += level.pieces.size();
            shapeCount += shapes.size();
        }
        EXPECT_GT(count, easierCount) << difficulty;
        // Shapes are counted within each level and then added up. With 40 pieces over the four
        // levels, more than 26 must be distinct in this sense.
        EXPECT_GT(shapeCount, count * 2 / 3) << difficulty;
        easierCount = count;
    }
}

}  // namespace
}  // namespace quillon
