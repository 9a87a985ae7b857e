/*
 * Loads the site's batched configurations once, in the constructor, and turns them into plain
 * lists of levels, journey rewards and week rewards. Rewards name puzzles by id, so the puzzles'
 * sprites are gathered before any reward is read. Match then works on these lists alone: it
 * narrows the levels by the numbers on the board, and only when several remain does it compare
 * pieces. Content that lacks an expected key throws while loading, so a constructed object holds
 * complete lists.
 */
#include "tests/support/screen/SiteSolutions.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/Gzip.h"

namespace quillon {
namespace {

using Json = nlohmann::json;

std::string ReadWhole(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, which packed data needs on platforms that translate
    // line ends.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

/// The content of each configuration of the default segment, by name.
std::map<std::string, Json> Configurations(const std::filesystem::path& site) {
    const auto batch = site / "configs/quillon/prod/batched/default.gz";
    std::map<std::string, Json> found;
    for (const Json& entry : Json::parse(GzipUnpack(ReadWhole(batch)))) {
        // The content is JSON text held in a string of the outer JSON, hence the second parse. A
        // later entry of the same name replaces an earlier one.
        found[entry.at("config")] = Json::parse(entry.at("variantContent").get<std::string>());
    }
    return found;
}

SiteSolutions::Level ReadLevel(const Json& row) {
    SiteSolutions::Level level{.id = row.at("levelId")};
    const Json& grid = row.at("gridConfig");
    for (const Json& color : grid.at("colors")) {
        std::string hex = color;
        // Colours are compared as plain strings later on, so both sides must use lower-case hex.
        std::ranges::transform(hex, hex.begin(), [](unsigned char c) { return std::tolower(c); });
        level.palette.push_back(hex);
    }
    for (int index = 0; const Json& cell : grid.at("field")) {
        level.colors.push_back(cell.at("colorIndex"));
        // Every cell adds a colour, but only one that names a shape heads a piece. Its index gives
        // the place: 27 is column 27 % 12 = 3, row 27 / 12 = 2.
        if (const std::string shape = cell.at("shapeId"); !shape.empty()) {
            level.pieces.push_back({.color = level.colors.back(),
                                    .shape = shape,
                                    .place = {index % SiteSolutions::Side, index / SiteSolutions::Side}});
        }
        ++index;
    }
    // ColorAt computes an index into a full 12 by 12 grid, so any count but 144 is refused here.
    if (level.colors.size() != SiteSolutions::Side * SiteSolutions::Side) {
        throw std::runtime_error(fmt::format("Level {} has {} cells", level.id, level.colors.size()));
    }
    return level;
}

/// Whether one numbering maps onto the other, each number to one colour and each colour to one number.
bool NumbersFit(const SiteSolutions::Level& level, const std::map<SiteSolutions::Cell, std::string>& numbers) {
    std::map<std::string, int> colorOf;
    std::map<int, std::string> numberOf;
    // The first sight of a number or colour records its partner, as emplace leaves an existing
    // entry alone; later sights must agree. Both maps are needed: if "1" and "2" both lie on
    // colour 3, colorOf accepts them and only numberOf objects. A board without numbers fits every
    // level.
    return std::ranges::all_of(numbers, [&](const auto& shown) {
        const int color = level.ColorAt(shown.first);
        return colorOf.emplace(shown.second, color).first->second == color &&
               numberOf.emplace(color, shown.second).first->second == shown.second;
    });
}

/// Whether each piece on the field lies on a place of the level's solution for a piece of its colour, and the level
/// has pieces of the shapes and colours in the tray.
bool PiecesFit(const SiteSolutions::Level& level, const SiteSolutions::Board& board) {
    // Colour numbers start at 1 and the palette at 0; a colour of 0 would throw from at().
    const auto paintOf = [&](const SiteSolutions::Piece& piece) { return level.palette.at(piece.color - 1); };
    const bool placedFit = std::ranges::all_of(board.placed, [&](const auto& placed) {
        return std::ranges::any_of(level.pieces, [&](const SiteSolutions::Piece& piece) {
            return piece.place == placed.second && paintOf(piece) == placed.first;
        });
    });
    // A tray may show a piece twice while it shows how one is dragged.
    return placedFit && std::ranges::all_of(board.tray, [&](const auto& shown) {
               return std::ranges::any_of(level.pieces, [&](const SiteSolutions::Piece& piece) {
                   return piece.shape == shown.first && paintOf(piece) == shown.second;
               });
           });
}

}  // namespace

SiteSolutions::SiteSolutions(const std::filesystem::path& site) {
    auto configurations = Configurations(site);
    for (const Json& row : configurations.at("LevelCollection")) levels_.push_back(ReadLevel(row));
    std::map<std::string, std::string> pictures;
    for (const Json& row : configurations.at("PuzzleCollection"))
        pictures[row.at("id")] = row.at("pixelImageRes").at("key");
    // Keeps the order of the ids and any repeats, and throws on an id that has no puzzle.
    const auto picturesOf = [&](const Json& ids) {
        std::vector<std::string> found;
        for (const Json& id : ids) {
            const auto picture = pictures.find(id);
            if (picture == pictures.end())
                throw std::runtime_error(fmt::format("No puzzle {} is on the site", id.dump()));
            found.push_back(picture->second);
        }
        return found;
    };
    for (const Json& checkpoint : configurations.at("JourneyLevelsCollection")) {
        const Json& reward = checkpoint.at("levelReward");
        journey_.push_back(
            {.hints = reward.at("giftRewards").at("hints"), .puzzles = picturesOf(reward.at("puzzleReward"))});
    }
    for (const Json& day : configurations.at("DailyRewardCollection"))
        week_.push_back({.hints = day.at("rewardHints"), .puzzles = picturesOf(day.at("rewardPuzzlesID"))});
}

const SiteSolutions::Level& SiteSolutions::Match(const Board& board) const {
    std::vector<const Level*> numbered;
    for (const Level& level : levels_) {
        if (NumbersFit(level, board.numbers)) numbered.push_back(&level);
    }
    // Few numbers are left on a board that was kept half done, and those may fit other levels too.
    std::vector<const Level*> fitting = numbered;
    // A single fit by numbers is taken without looking at the pieces.
    if (numbered.size() > 1) std::erase_if(fitting, [&](const Level* level) { return !PiecesFit(*level, board); });
    if (fitting.size() > 1)
        throw std::runtime_error(fmt::format("Both {} and {} fit the board", fitting[0]->id, fitting[1]->id));
    // The last count in the message tells the cause: 0 means that no level fits the numbers, 2 or
    // more that the pieces ruled all of those out.
    if (fitting.empty()) {
        throw std::runtime_error(
            fmt::format("No level fits a board of {} numbered cells, {} pieces placed and {} in the "
                        "tray, of {} levels that fit its numbers",
                        board.numbers.size(), board.placed.size(), board.tray.size(), numbered.size()));
    }
    // Refers into levels_, so it must not outlive this object.
    return *fitting.front();
}

}  // namespace quillon
