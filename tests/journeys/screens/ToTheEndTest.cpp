#include <algorithm>
#include <cstdio>
#include <map>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/UserFolders.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/LongRun.h"
#include "tests/support/screen/ScreenPlayer.h"

namespace quillon {
namespace {

using testing::ContainerEq;
using testing::IsEmpty;

constexpr std::int64_t MiB = 1 << 20;

/// Where the drive program's build keeps its site.
std::filesystem::path SiteOf(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "share/quillon/site";
}

/// A new player who sees only the screen, from an empty data folder on a Monday morning, in a `quillon-drive` of its
/// own: `QUILLON_DRIVE` may name a faster build's.
class ToTheEndTest : public testing::Test {
protected:
    ToTheEndTest() {
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    }

    TempDir home;
    ChildSession session{{"--data-dir", home / "save", "--now", "2026-03-02T09:00:00Z"}};
    SiteSolutions solutions{SiteOf(ChildSession::DriveProgram())};
    ScreenPlayer player{session, solutions};
};

TEST_F(ToTheEndTest, PlaysEveryLevelRewardAndDayWithoutAnErrorInFlatMemory) {
    const auto all = static_cast<std::size_t>(LongRun("LEVELS", 3));
    const auto& played = player.Played();
    std::vector<std::int64_t> memory;
    while (played.levels.size() < all && player.PlayOn()) {
        if (played.levels.size() == (memory.size() + 1) * 10) {
            memory.push_back(session.ResidentBytes());
            fmt::print("{} levels won, {} days collected: {:.1f} MiB resident\n", played.levels.size(), played.days,
                       static_cast<double>(memory.back()) / MiB);
        }
    }
    fmt::print("{} levels won, {} days collected\n", played.levels.size(), played.days);
    for (const auto& [route, times] : played.opened) fmt::print("{}: opened {} times\n", route, times);
    for (const auto& [puzzle, times] : played.announced) fmt::print("{}: announced {} times\n", puzzle, times);

    // Each checkpoint after the first, where a new player stands, hands out its hints in a popup, and each puzzle
    // that it or a day of the calendar hands out is announced once.
    int hinted = 0;
    std::map<std::string, int> handedOut;
    const auto handOut = [&](const SiteSolutions::Reward& reward) {
        for (const auto& puzzle : reward.puzzles) ++handedOut[puzzle];
    };
    for (const auto& reward : std::span(solutions.Journey()).subspan(1)) {
        hinted += reward.hints > 0 ? 1 : 0;
        handOut(reward);
    }
    std::ranges::for_each(solutions.Week(), handOut);

    EXPECT_THAT(played.errors, IsEmpty());
    EXPECT_GE(played.levels.size(), std::min(all, solutions.Levels().size()));
    if (all >= solutions.Levels().size()) {
        EXPECT_EQ(played.levels.size(), solutions.Levels().size());
        EXPECT_EQ(played.days, solutions.WeekLength());
        EXPECT_EQ(played.opened.at("Lobby Reward Popup"), hinted);
        EXPECT_THAT(played.announced, ContainerEq(handedOut));
    } else {
        for (const auto& [puzzle, times] : played.announced) EXPECT_EQ(times, handedOut[puzzle]) << puzzle;
    }
    for (std::size_t at = 1; at < memory.size(); ++at) EXPECT_LT(memory[at] - memory[0], 8 * MiB) << at;
    const auto ended = session.Finish();
    EXPECT_EQ(ended.status, 0) << ended.errors;
}

}  // namespace
}  // namespace quillon
