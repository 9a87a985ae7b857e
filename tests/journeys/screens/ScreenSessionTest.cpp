/*
 * Checks the tools through which a test can play the game by screen commands alone. A session
 * takes a command line and gives back a reply, from a driver in this process or from a child
 * process, and the first test holds the two to the same replies. On top of a session, ScreenPlayer
 * plays with the help of SiteSolutions, which recognises a level by the pieces on its board. The
 * last test covers a child that stays silent or dies.
 */
#include "engine/storage/UserFolders.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/screen/ScreenPlayer.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScreenSessionTest : public JourneyTest {
protected:
    // Members are built before the constructor's body runs, so the folder already exists here. The
    // 1 overwrites a value inherited from the shell, and child processes inherit the new one.
    ScreenSessionTest() { setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1); }

    TempDir home;
};

TEST_F(ScreenSessionTest, TheChildAnswersAsTheDriverInThisProcessDoes) {
    Launch();
    InProcessSession here(*driver);
    // The replies are compared word for word, so the child's seed and clock are fixed.
    ChildSession child({"--data-dir", home / "save", "--seed", "1", "--now", "2026-03-07T09:00:00Z"});
    // Looks at the screen before and after one press and release. The last command checks that
    // both sides answer an unknown word alike too.
    for (const char* line : {"windows", "step 90", "tree", "press 379 695", "step 1", "release", "step 90", "windows",
                             "tree", "nonsense"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(here.Send(line), child.Send(line));
    }
    EXPECT_GT(child.ResidentBytes(), 1 << 20);
    EXPECT_EQ(child.Finish().status, 0);
}

TEST_F(ScreenSessionTest, APlayerWhoSeesOnlyTheScreenWinsTheTutorialInThisProcess) {
    Launch();
    InProcessSession session(*driver);
    const SiteSolutions solutions(ShareFolder() / "site");
    ScreenPlayer player(session, solutions);
    while (player.Played().levels.empty()) ASSERT_TRUE(player.PlayOn());
    EXPECT_THAT(player.Played().levels, ElementsAre("tutorial_1"));
    EXPECT_THAT(player.Played().errors, testing::IsEmpty());
}

TEST(SiteSolutions, ALevelKeptHalfDoneIsToldByThePiecesOnItsFieldAndInItsTray) {
    const SiteSolutions solutions(ShareFolder() / "site");
    const auto& levels = solutions.Levels();
    ASSERT_GT(levels.size(), 2U);
    // Colours count from 1 and the palette from 0: colour 1 is the palette's entry 0.
    const auto paint = [](const SiteSolutions::Level& level, const SiteSolutions::Piece& piece) {
        return level.palette.at(piece.color - 1);
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.id);
        // Every piece but the last on the field, and that one in the tray: no number is left to tell by.
        SiteSolutions::Board board;
        for (const auto& piece : level.pieces) board.placed.emplace_back(paint(level, piece), piece.place);
        const auto& last = level.pieces.back();
        board.placed.pop_back();
        board.tray.emplace_back(last.shape, paint(level, last));
        EXPECT_EQ(solutions.Match(board).id, level.id);
    }
    // A piece where no level has one of its colour fits none.
    SiteSolutions::Board stray;
    stray.placed.emplace_back("#000001", SiteSolutions::Cell(0, 0));
    EXPECT_THROW(solutions.Match(stray), std::runtime_error);
}

TEST(ChildSession, AReplyThatNeverComesAndTheChildsEndAreErrorsThatNameTheCommand) {
    // One program outlives the time limit, one exits before it answers, and one reads the command
    // and then kills itself. An end by signal 9 is told as status -9.
    const struct {
        std::string program;
        std::vector<std::string> arguments;
        std::string names;
    } cases[] = {
        {"sleep", {"60"}, "no answer to \"windows\" within 100 ms"},
        {"true", {}, "ended with status 0 before it answered \"windows\""},
        {"sh", {"-c", "read line; kill -9 $$"}, "ended with status -9"},
    };
    for (const auto& [program, arguments, names] : cases) {
        SCOPED_TRACE(program);
        ChildSession child(arguments, std::chrono::milliseconds(100), program);
        try {
            child.Send("windows");
            // Reached only if Send returns, which means that the expected error was not thrown.
            ADD_FAILURE() << "No error";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(names));
        }
    }
}

}  // namespace
}  // namespace quillon
