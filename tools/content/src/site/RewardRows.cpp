/*
 * Checks the reward sources against the puzzles and writes the JSON rows of the journey, the daily
 * week and its schedule. Journey and week work alike: each loads a small JSON file, refuses values
 * that don't fit together, and then writes one row per checkpoint or day, with GrantedAt finding
 * the puzzles to grant. The checks on the puzzles come before the first row, so a bad source ends
 * in an exception and not in a partial result.
 */
#include "tools/content/src/site/RewardRows.h"

#include <nlohmann/json.hpp>

#include "tools/content/src/sources/SourceError.h"
#include "tools/content/src/sources/SourceValue.h"

namespace quillon {
namespace {

using Json = nlohmann::json;

/// The ids of the puzzles whose checkpoint, or day, is `number`.
Json GrantedAt(std::span<const PuzzleSource> puzzles, std::optional<int> PuzzleSource::* grant, int number) {
    // `grant` selects the field to compare. An empty optional equals no number, so a puzzle
    // without a checkpoint or day is skipped.
    Json ids = Json::array();
    for (const PuzzleSource& puzzle : puzzles) {
        if (puzzle.*grant == number) ids.push_back(puzzle.id);
    }
    return ids;
}

/// Walks the journey as a player would, and returns how many levels it holds.
int CountJourneyLevels(std::span<const PuzzleSource> puzzles) {
    // Sorted by checkpoint, whatever the order of the sources; puzzles that share a checkpoint are
    // all kept.
    std::multimap<int, const PuzzleSource*> journey;
    for (const PuzzleSource& puzzle : puzzles) {
        if (puzzle.checkpoint) journey.emplace(*puzzle.checkpoint, &puzzle);
    }
    int levels = 0;
    for (const auto& [checkpoint, puzzle] : journey) {
        // Whoever has finished all `levels` so far stands on checkpoint levels + 1, so the next
        // puzzle must come by then. After a puzzle of size 2 at checkpoint 1, `levels` is 4: a
        // second puzzle at checkpoint 5 passes, one at 6 is refused. The first puzzle has to come
        // at checkpoint 1.
        if (checkpoint > levels + 1) {
            throw SourceError(puzzle->entryFile,
                              fmt::format(R"(a player runs out of levels: "{}" must come by checkpoint {}, not {})",
                                          puzzle->id, levels + 1, checkpoint));
        }
        levels += puzzle->size * puzzle->size;
    }
    return levels;
}

}  // namespace

std::string JourneyRows(const std::filesystem::path& content, std::span<const PuzzleSource> puzzles) {
    const SourceValue file = SourceValue::Load(content / "journey.json");
    file.AllowOnly({"hints"});
    const SourceValue hints = file["hints"];
    hints.AllowOnly({"from", "every", "amount"});
    const int from = hints["from"].Int(1);
    const int every = hints["every"].Int(1);
    const int amount = hints["amount"].Int();
    if (from == 1) hints["from"].Refuse("hints at checkpoint 1 would never be paid");

    const int levels = CountJourneyLevels(puzzles);
    // With no levels the loop below would still write checkpoint 1, with nothing to play.
    if (levels == 0) throw SourceError(content / "puzzles.json", "the journey has no puzzle");

    Json rows = Json::array();
    for (int checkpoint = 1; checkpoint <= levels + 1; ++checkpoint) {
        // With `from` 5 and `every` 3, hints come at checkpoints 5, 8, 11 and so on. The first
        // test is needed because 2 - 5 = -3 is a multiple of 3 too.
        const bool givesHints = checkpoint >= from && (checkpoint - from) % every == 0;
        const Json reward = {{"puzzleReward", GrantedAt(puzzles, &PuzzleSource::checkpoint, checkpoint)},
                             {"giftRewards", {{"hints", givesHints ? amount : 0}}}};
        rows.push_back(
            {{"id", fmt::format("checkpoint_{}", checkpoint)}, {"levelOrder", checkpoint}, {"levelReward", reward}});
    }
    return rows.dump();
}

std::string DailyWeekRows(const std::filesystem::path& content, std::span<const PuzzleSource> puzzles) {
    const SourceValue file = SourceValue::Load(content / "daily-week.json");
    file.AllowOnly({"hints"});
    const std::vector<SourceValue> hints = file["hints"].Items();
    const int lastDay = static_cast<int>(hints.size());
    // This has to come before hints.back(), which is undefined on an empty list.
    if (lastDay != 3 && lastDay != 7) file.Refuse(fmt::format("a week has 3 or 7 days, not {}", lastDay));
    // The last day is the week's special one: its picture alone.
    if (hints.back().Int() != 0) hints.back().Refuse("the last day grants no hints, only its picture");
    for (const PuzzleSource& puzzle : puzzles) {
        // An empty day compares as less than any number, so puzzles without a day pass.
        if (puzzle.day > lastDay) {
            throw SourceError(puzzle.entryFile, fmt::format(R"(the day of "{}" is after the week's end)", puzzle.id));
        }
    }
    // Only the last day is held to one puzzle; the days before it may grant none or several.
    if (GrantedAt(puzzles, &PuzzleSource::day, lastDay).size() != 1) {
        throw SourceError(content / "puzzles.json", fmt::format("day {} must grant exactly one puzzle", lastDay));
    }

    Json rows = Json::array();
    for (int day = 1; day <= lastDay; ++day) {
        rows.push_back({{"id", fmt::format("day_{}", day)},
                        {"rewardType", day == lastDay ? "special" : "default"},
                        {"rewardXP", 0},
                        {"rewardHints", hints[day - 1].Int()},
                        {"rewardPuzzlesID", GrantedAt(puzzles, &PuzzleSource::day, day)}});
    }
    return rows.dump();
}

std::string DailyScheduleRows(std::string_view weekVariant) {
    const Json link = {{"type", "DailyRewardCollection"}, {"variant", weekVariant}};
    const Json week = {{"id", "week_1"}, {"order", 1}, {"layout", ""}, {"dailyRewardCollection", link}};
    // Json::array says plainly that this is a list of one row; bare braces around a single Json
    // value could be taken for a copy of it.
    return Json::array({week}).dump();
}

}  // namespace quillon
