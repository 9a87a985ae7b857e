#include <system_error>

#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;

/// A player whose disk fills up: from some moment on every change to a file fails, as it does with no room left.
class FullDiskTest : public PlayJourney {
protected:
    FullDiskTest() {
        options.wrapFiles = [this](std::shared_ptr<IFileSystem> files) {
            disk = std::make_shared<FaultyFileSystem>(std::move(files));
            disk->FailWith(std::generic_category().message(ENOSPC));
            if (full) Fill();
            return disk;
        };
    }

    void Fill() {
        full = true;
        disk->FailWhen([](std::string_view operation, const Path&) {
            return operation == "Write" || operation == "Append" || operation == "Move" || operation == "CreateFolder";
        });
    }

    void Empty() {
        full = false;
        disk->Heal();
    }

    void WinNext() {
        OpenLevel(puzzle, ++won);
        WinLevel();
        PlayPopups();
    }

    std::vector<int> Finished() {
        std::vector<int> levels;
        for (int level = 1; level <= 4; ++level)
            if (SavedLevel(puzzle, level).isComplete) levels.push_back(level);
        return levels;
    }

    std::shared_ptr<FaultyFileSystem> disk;
    bool full = false;
    std::string puzzle;
    int won = 0;
};

TEST_F(FullDiskTest, PlayGoesOnLosesNothingSavedAndSavesAgainOnceThereIsRoom) {
    const auto noRoom = HasSubstr(std::generic_category().message(ENOSPC));
    StartPastTutorial();
    puzzle = Get<PuzzleCollection>()->Items.front()->id;
    WinNext();
    const int hints = HintBalance();
    const std::size_t records = Recorded("product").size();

    Fill();
    WinNext();
    EXPECT_EQ(Finished(), (std::vector{1, 2})) << "the game forgot what it could not save";
    EXPECT_EQ(Recorded("product").size(), records);
    // The journey's gift waits for room for its transaction.
    EXPECT_THAT(errors.Take(), Each(AnyOf(noRoom, HasSubstr("could not be given"))));

    // A launch on a full disk finds all that was saved, and nothing that was not.
    Quit();
    Launch();
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    PlayPopups();
    EXPECT_EQ(Finished(), std::vector{1});
    EXPECT_EQ(HintBalance(), hints);
    EXPECT_THAT(errors.Take(), Each(AnyOf(noRoom, HasSubstr("could not be given"))));

    Empty();
    won = 1;
    WinNext();
    WinNext();
    const int given = HintBalance();
    EXPECT_GT(given, hints) << "the journey's gifts were not given once there was room";
    EXPECT_GT(Recorded("product").size(), records);

    Quit();
    StartGame();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    PlayPopups();
    EXPECT_EQ(Finished(), (std::vector{1, 2, 3}));
    EXPECT_EQ(HintBalance(), given);
}

}  // namespace
}  // namespace quillon
