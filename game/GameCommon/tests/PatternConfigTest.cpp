/*
 * Checks how a pattern id of the form name_columns_digits becomes a list of cell offsets, and
 * which message each malformed id throws.
 */
#include <gmock/gmock.h>

#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"

namespace quillon {
namespace {

TEST(PatternConfig, CellsAreOffsetsFromTheFirstOne) {
    // Digits fill rows of the given width, and y falls by one per row. In "3_2_0111" the first
    // filled cell is column 1 of row 0, so the next row gives (-1, -1) and (0, -1). Any nonzero
    // digit fills a cell, the name isn't interpreted, and a fourth part is ignored.
    const std::vector<std::pair<std::string, std::vector<Vec2Int>>> cases{
        {"7_2_11011111", {{0, 0}, {1, 0}, {1, -1}, {0, -2}, {1, -2}, {0, -3}, {1, -3}}},
        {"3_2_0111", {{0, 0}, {-1, -1}, {0, -1}}},
        {"2_2_0011", {{0, 0}, {1, 0}}},
        {"2_2_1201", {{0, 0}, {1, -1}}},
        {"any_ +2 _111_more", {{0, 0}, {1, 0}, {0, -1}}},
    };
    for (const auto& [id, cells] : cases) EXPECT_EQ(PatternConfig::CellsOf(id), cells) << id;
}

TEST(PatternConfig, AMalformedIdIsAnArgumentError) {
    // A column count must be a number of at least 1, and at least one cell must be filled.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1_x_1", "Can't parse columnCountString [x] to int!"},
        {"1__1", "Can't parse columnCountString [] to int!"},
        {"1_2_00", "Available cell count is 0!"},
        {"1_2_1x", "Can't parse [x] to int!"},
        {"1_0_1", "Column count [0] is below 1!"},
        {"1_-3_1", "Column count [-3] is below 1!"},
        {"1_2", "[1_2] has fewer than three parts!"},
        {"", "[] has fewer than three parts!"},
    };
    for (const auto& [id, message] : cases) {
        EXPECT_THAT([&] { PatternConfig::CellsOf(id); },
                    testing::ThrowsMessage<std::invalid_argument>("Invalid pattern! " + message));
    }
}

}  // namespace
}  // namespace quillon
