/*
 * Checks the site as it was built for shipping, without building anything. The helpers decode
 * shape ids and compare levels with pictures on their own, so a mistake in the build tool isn't
 * repeated in its test. The tests then follow the links that the published data contains: from
 * levels to pieces, from puzzles to levels and pictures, from rewards to puzzles, and from
 * segments to configurations.
 */
#include <gmock/gmock.h>

#include "engine/storage/crypto/Crypto.h"
#include "tools/content/src/pictures/RasterImage.h"
#include "tools/content/tests/SiteReader.h"

namespace quillon {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::Each;
using Cell = std::pair<int, int>;  // Column and row.

// Indexes rows by one of their fields. A repeated key fails the test without stopping it, and the
// first row is kept.
std::map<std::string, Json> ByKey(const Json& rows, const std::string& key) {
    std::map<std::string, Json> found;
    for (const Json& row : rows) EXPECT_TRUE(found.emplace(row.at(key), row).second) << row.at(key) << " occurs twice";
    return found;
}

// Spreads from one cell to its neighbours by side and removes what it reaches, so cells are left
// over only if the set falls apart. It takes the set by value, as it uses it up, and needs at
// least one cell to start from.
bool IsConnected(std::set<Cell> cells) {
    std::vector<Cell> reached = {cells.extract(cells.begin()).value()};
    // Goes by index because `reached` grows inside the loop, which may move its elements.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto [x, y] = reached[next];
        for (const Cell& neighbour : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}}) {
            if (cells.erase(neighbour) > 0) reached.push_back(neighbour);
        }
    }
    return cells.empty();
}

/// The cells that a shape covers with its header on `header`. Fails the test if the id is not well formed.
std::set<Cell> Lay(const std::string& shapeId, Cell header) {
    // An id holds the number of cells, the number of columns and a mask read row by row.
    // "7_2_11011111" has seven cells in two columns, with the rows 11, 01, 11 and 11.
    const std::string mask = shapeId.substr(shapeId.rfind('_') + 1);
    const int columns = std::stoi(shapeId.substr(shapeId.find('_') + 1));
    // The header is the first filled cell of the top row, and need not be the leftmost of the
    // piece. In "9_4_0100011011101011" it is in column 1, so the filled cell at place 8, which is
    // row 2 and column 0, lies one column left of the header and two rows down.
    const int first = static_cast<int>(mask.find('1'));
    std::set<Cell> cells;
    std::set<int> usedColumns;
    std::set<int> usedRows;
    for (int place = 0; place < std::ssize(mask); ++place) {
        if (mask[place] != '1') continue;
        cells.insert({header.first + place % columns - first, header.second + place / columns});
        usedColumns.insert(place % columns);
        usedRows.insert(place / columns);
    }
    EXPECT_EQ(std::stoul(shapeId), cells.size()) << shapeId;
    // An empty row or column would make the product smaller than the mask: a 2x2 mask of 1010 uses
    // one column and two rows, which gives 2 and not 4.
    EXPECT_EQ(usedColumns.size() * usedRows.size(), mask.size()) << shapeId << " is not a whole, tight box";
    EXPECT_TRUE(usedColumns.size() <= 4 && usedRows.size() <= 4 && IsConnected(cells)) << shapeId;
    return cells;
}

// Only a piece's header carries a shape id; the text is empty in its other cells.
bool StartsPiece(const Json& cell) {
    return !cell.at("shapeId").get<std::string>().empty();
}

/// Each colour's shape ids, by the colour's number.
std::map<int, std::vector<std::string>> ShapesOf(const Json& level) {
    std::map<int, std::vector<std::string>> shapes;
    for (const Json& cell : level.at("gridConfig").at("field")) {
        if (StartsPiece(cell)) shapes[cell.at("colorIndex")].push_back(cell.at("shapeId"));
    }
    return shapes;
}

// Compares one level with its part of a picture, looking at the top left pixel of each cell.
// `block` is the level's column and row among the puzzle's levels. For block {1, 0} at one pixel
// per cell, cell 13 is read at x 13 and y 1.
void ExpectShows(const Json& level, const RasterImage& picture, Cell block, int pixelsPerCell) {
    const Json& grid = level.at("gridConfig");
    for (int cell = 0; cell < 144; ++cell) {
        // Colour numbers start at 1, while the list of colours starts at 0.
        const std::string colour = grid.at("colors").at(grid.at("field").at(cell).at("colorIndex").get<int>() - 1);
        const int x = (block.first * 12 + cell % 12) * pixelsPerCell;
        const int y = (block.second * 12 + cell / 12) * pixelsPerCell;
        ASSERT_EQ(picture.pixels.at(y * picture.width + x), Pixel::From(Color::Parse(colour).value()))
            << level.at("levelId") << ", cell " << cell;
    }
}

class ShippedSite : public testing::Test {
protected:
    SiteReader site_{QUILLON_SHARE_DIR};
};

TEST_F(ShippedSite, PiecesCoverEachLevelExactly) {
    int pieces = 0;
    int goodPieces = 0;
    for (const auto& [id, level] : ByKey(site_.Content("LevelCollection"), "levelId")) {
        SCOPED_TRACE(id);
        const Json& field = level.at("gridConfig").at("field");
        const Json& colours = level.at("gridConfig").at("colors");
        ASSERT_EQ(field.size(), 144U);
        EXPECT_GE(colours.size(), 2U);
        EXPECT_EQ(colours.get<std::set<std::string>>().size(), colours.size());

        // Counts how many pieces lie on each cell. After all headers are laid, a 0 is a gap and a
        // 2 an overlap.
        std::vector<int> coverings(144);
        const int piecesBefore = pieces;
        for (int header = 0; header < 144; ++header) {
            if (!StartsPiece(field[header])) continue;
            const std::set<Cell> cells = Lay(field[header].at("shapeId"), {header % 12, header / 12});
            for (const auto& [x, y] : cells) {
                // Must stop the test before the cell is used as an index. A shape never reaches
                // above its header, so y needs no lower bound, but it may reach to the left, so x
                // does.
                ASSERT_TRUE(x >= 0 && x < 12 && y < 12);
                EXPECT_EQ(field[y * 12 + x].at("colorIndex"), field[header].at("colorIndex"));
                ++coverings[y * 12 + x];
            }
            ++pieces;
            if (cells.size() >= 4 && cells.size() <= 9) ++goodPieces;
        }
        EXPECT_THAT(coverings, Each(1));
        // `pieces` runs on over all levels, so the level's own count is the difference.
        EXPECT_EQ(level.at("actions"), pieces - piecesBefore);

        auto shapes = ShapesOf(level);
        EXPECT_EQ(shapes.size(), colours.size());
        for (int colour = 1; colour <= std::ssize(colours); ++colour) {
            // Each colour needs at least one piece, and at most 40, the same limit that the level
            // check enforces.
            EXPECT_THAT(shapes[colour], testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(40))));
        }
    }
    // Judged over the whole site, so a single level may have more small or large pieces than this
    // share allows.
    EXPECT_GT(goodPieces, pieces * 3 / 4);
}

TEST_F(ShippedSite, TutorialHasTheLevelAndPicturesThatItsStepsNeed) {
    const Json level = ByKey(site_.Content("LevelCollection"), "levelId").at("tutorial_1");
    auto shapes = ShapesOf(level);
    EXPECT_EQ(level.at("colorQueue"), 1);
    EXPECT_EQ(shapes[1].size(), 3U);
    EXPECT_THAT(shapes[1], Contains("7_2_11011111"));
    EXPECT_THAT(shapes[2], Contains("9_4_0100011011101011"));

    const RasterImage pixels = DecodePng(site_.File("resources/sprites/pictures/tutorial_pixel.png"));
    // The tutorial's picture may have several pixels to a cell, so the scale is taken from its
    // width.
    ExpectShows(level, pixels, {0, 0}, pixels.width / 12);
    EXPECT_EQ(DecodePng(site_.File("resources/sprites/pictures/tutorial_final.png")).width, pixels.width);
}

TEST_F(ShippedSite, PuzzlesAreAvailableAndTheirLevelsTileTheirPicturesInReadingOrder) {
    const auto levels = ByKey(site_.Content("LevelCollection"), "levelId");
    const Json assets = Json::parse(site_.Download("catalog.json")).at("assets");
    const auto byKey = ByKey(assets, "key");
    const auto byGuid = ByKey(assets, "guid");
    // Looks the asset up by guid, and then expects the link's key to lead to the same one. The
    // size and the checksum are compared with the bytes actually served.
    const auto download = [&](const Json& link) {
        const Json& asset = byGuid.at(link.at("guid"));
        const std::string bytes = site_.Download(asset.at("file"));
        EXPECT_EQ(asset, byKey.at(link.at("key")));
        EXPECT_EQ(asset.at("size"), bytes.size());
        EXPECT_EQ(asset.at("checksum"), Checksum(bytes));
        return DecodePng(bytes);
    };

    for (const auto& [id, puzzle] : ByKey(site_.Content("PuzzleCollection"), "id")) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(puzzle.at("active") == true && puzzle.at("weight") > 0);
        EXPECT_EQ(puzzle.at("minVersion"), "");
        const int columns = puzzle.at("columnCount");
        const RasterImage pixels = download(puzzle.at("pixelImageRes"));
        EXPECT_EQ(pixels.width, columns * puzzle.at("size").at(0).get<int>());
        EXPECT_GT(download(puzzle.at("finalImageRes")).width, 10 * pixels.width);
        EXPECT_EQ(puzzle.at("levelsCount"), columns * columns);
        ASSERT_EQ(puzzle.at("levellsIDs").size(), columns * columns);
        for (int index = 0; const Json& levelId : puzzle.at("levellsIDs")) {
            EXPECT_EQ(levelId, fmt::format("{}_{}", id, index + 1));
            // Levels run along the rows. With three columns, index 4 is the level numbered 5, at
            // column 1 and row 1.
            ExpectShows(levels.at(levelId), pixels, {index % columns, index / columns}, 1);
            ++index;
        }
    }
}

// Grants are taken off the list of all puzzles. A second grant of the same puzzle fails because
// `at` throws for an id already erased, and a puzzle that was never granted is still there at the
// end.
TEST_F(ShippedSite, EveryPuzzleIsGrantedOnceAndNoPlayerRunsOut) {
    auto ungranted = ByKey(site_.Content("PuzzleCollection"), "id");
    const auto grant = [&](const Json& ids) {
        int levels = 0;
        for (const Json& id : ids) {
            levels += ungranted.at(id).at("levelsCount").get<int>();
            ungranted.erase(id.get<std::string>());
        }
        return levels;
    };

    const Json journey = site_.Content("JourneyLevelsCollection");
    int levels = 0;
    for (int order = 1; const Json& checkpoint : journey) {
        EXPECT_EQ(checkpoint.at("levelOrder"), order);
        levels += grant(checkpoint.at("levelReward").at("puzzleReward"));
        // By each checkpoint but the last, the player must have been given at least as many levels
        // as its number. If the first one grants four levels, checkpoints 2 to 4 may grant none,
        // but the fifth must bring more.
        if (order < std::ssize(journey)) EXPECT_GE(levels, order);
        ++order;
    }
    // The journey is one checkpoint longer than its levels, which is why the last is exempt from
    // the comparison above.
    EXPECT_EQ(journey.size(), levels + 1);
    EXPECT_EQ(journey.at(0).at("levelReward").at("giftRewards").at("hints"), 0);

    const Json week = site_.Content("DailyRewardCollection");
    EXPECT_THAT(week.size(), testing::AnyOf(3U, 7U));
    for (const Json& day : week) {
        EXPECT_EQ(day.at("rewardType"), day == week.back() ? "special" : "default");
        // The number of levels is ignored, as the daily puzzles don't count towards the journey.
        grant(day.at("rewardPuzzlesID"));
    }
    EXPECT_EQ(week.back().at("rewardPuzzlesID").size(), 1U);
    EXPECT_EQ(week.back().at("rewardHints"), 0);
    EXPECT_THAT(ungranted, testing::IsEmpty());
    // The scheduler refers to the daily rewards by variant name, which must be the one in the
    // default batch.
    EXPECT_EQ(site_.Content("DailyRewardSchedulerCollection").at(0).at("dailyRewardCollection").at("variant"),
              ByKey(site_.Batch("default"), "config").at("DailyRewardCollection").at("variantName"));
}

TEST_F(ShippedSite, EachSegmentLinksEveryConfigurationOfItsBatch) {
    const auto segments = ByKey(site_.Segments(), "segmentName");
    EXPECT_TRUE(segments.contains("default"));
    // The first entry seen for each configuration and variant name. Later segments are compared
    // with it, so one name can't stand for two contents.
    std::map<std::pair<Json, Json>, Json> variants;
    for (const auto& [name, segment] : segments) {
        SCOPED_TRACE(name);
        // The properties are JSON held in a text, so they need a second parse.
        const Json properties = Json::parse(segment.at("segmentProperties").get<std::string>());
        EXPECT_EQ(properties.at("id"), name);
        EXPECT_EQ(properties.at("ios"), true);

        const auto batch = ByKey(site_.Batch(name), "config");
        const auto links = ByKey(segment.at("linkedConfigs"), "configName");
        // Equal sizes rule out a surplus link or batch entry beyond those compared by name below.
        EXPECT_EQ(links.size(), batch.size());
        for (const char* config :
             {"GameSettings", "AdsSettings", "GameArraySettings", "AppsFlyerSettings", "LevelCollection",
              "PolyominoesCollection", "PuzzleCollection", "JourneyLevelsCollection", "ProgressRewardCollection",
              "DailyRewardCollection", "DailyRewardSchedulerCollection", "LocalizationCollection"}) {
            const Json& entry = batch.at(config);
            EXPECT_EQ(links.at(config).at("v"), entry.at("v")) << config;
            EXPECT_EQ(links.at(config).at("variantName"), entry.at("variantName")) << config;
            const Json& firstSeen = variants.try_emplace({config, entry.at("variantName")}, entry).first->second;
            EXPECT_TRUE(entry == firstSeen) << config << " differs from another segment's variant of that name";
        }
    }
    // The two segments must differ in this flag, which shows that a segment's choice of variant
    // reaches the published site.
    EXPECT_EQ(site_.Content("AdsSettings", "default").at("bannerAdsAllScreens"), 0);
    EXPECT_EQ(site_.Content("AdsSettings", "all-ads").at("bannerAdsAllScreens"), 1);
}

}  // namespace
}  // namespace quillon
