/*
 * Plays the lobby through taps, drags and the back key, and compares what the screen shows with
 * the lobby's models and the saved progress. The first test is one long chain in which each stage
 * needs the one before: a puzzle is chosen by dragging, its levels are won in order, the picture
 * is improved, and a restart must find it complete and hanging in the gallery. The second opens a
 * level with a double tap, leaves it, and lets the back key raise the question about quitting.
 * Between the stages the tests wait until the lobby takes input again.
 */
#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryPresenter.h"
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"

namespace quillon {

namespace {

/// The game as a new player meets it, played with taps and drags alone.
class PictureLoopTest : public PlayJourney {
protected:
    /// Across the carousel, in window pixels, over a third of a second.
    void Drag(Vec2 from, Vec2 to) {
        driver->Press(from);
        Step();
        for (int frame = 1; frame <= 20; ++frame) {
            // Worked out from the start each time, so rounding does not add up: from {420, 460} to
            // {120, 470}, frame 1 is at {405, 460.5}, and at frame 20 the fraction is 1, which is
            // `to` itself.
            driver->Move(from + (to - from) * (static_cast<float>(frame) / 20));
            Step();
        }
        driver->Release();
        Step();
    }

    LobbyPuzzlePtr Selected() {
        // The presenter comes from the lobby's own container, so a lobby has to be there; null
        // then means that no card is selected.
        const auto lobby = driver->GetContainer().Resolve<Container>("Lobby");
        const auto card = lobby->Resolve<LobbyLibraryPresenter>()->GetSelectedPuzzleController().SelectedPuzzle();
        return card ? card->PuzzleData() : nullptr;
    }
};

TEST_F(PictureLoopTest, ANewPlayerFinishesAPictureLevelByLevelAndKeepsIt) {
    PlayTutorial(true);
    AwaitLobbyInput();
    Drag({420, 460}, {120, 470});
    AwaitLobbyInput();
    const LobbyPuzzlePtr puzzle = Selected();
    ASSERT_TRUE(puzzle);
    const std::string id = puzzle->PuzzleLevel->id;
    // The drag must have moved the selection on from the first puzzle not started, or the rest
    // would pass without the carousel having turned.
    EXPECT_NE(id, Get<LobbyLevelsModel>()->PuzzlesNotStarted().front()->PuzzleLevel->id);

    for (int level = 1; level <= puzzle->PuzzleLevel->levelsCount; ++level) {
        EXPECT_TRUE(ShowsText(fmt::format("Level {}", level)));
        Tap("Play");
        StepUntilPlayable();
        WinLevel();
        AwaitLobbyInput();
        // Compares pointers: the lobby must come back to the same puzzle, since the next tap on
        // Play opens whatever is selected.
        ASSERT_EQ(Selected(), puzzle);
        EXPECT_TRUE(SavedLevel(id, level).isComplete);
    }
    Screenshot("loop-all-levels-won");
    EXPECT_TRUE(puzzle->IsAllLevelsDone());
    // Winning every level does not complete the puzzle; only the improvement below does.
    EXPECT_FALSE(puzzle->IsComplete());

    // Taken once, so that the second tap lands on the same spot whatever the first has changed.
    // The count below expects one click event from the two.
    const Vec2 brush = Find("Brush")->rect.Center();
    Tap(brush);
    Tap(brush);
    StepFor(1.2s);
    Screenshot("loop-improving");
    StepUntil("the improvement", [&] { return puzzle->IsComplete(); });
    EXPECT_EQ(std::ranges::count_if(Recorded("product"),
                                    [](const std::string& line) {
                                        return line.find("improve the picture button click") != std::string::npos;
                                    }),
              1);
    AwaitLobbyInput();
    StepFor(1s);
    Screenshot("loop-improved");

    Quit();
    StartGame();
    AwaitLobbyInput();
    // Looked up again by id in the restarted game, so this tells what was kept rather than what
    // `puzzle` still holds.
    const auto kept = Get<LobbyLevelsModel>()->GetPuzzleData(id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsComplete());
    EXPECT_THAT(Get<LobbyLevelsModel>()->PuzzlesComplete(), testing::Contains(kept));

    // It hangs in the gallery, the only picture there.
    Tap("GalleryTab");
    StepUntilOpen(NavigationRoutes::LobbyGallery);
    Get<LobbyCheatModel>()->SetShowDebugName(true);
    StepFor(1s);
    Screenshot("loop-gallery");
    std::vector<std::string> shown;
    for (const auto& node : driver->Tree()) {
        if (node.path.ends_with("/Id") && node.text && !node.text->empty()) shown.push_back(*node.text);
    }
    EXPECT_THAT(shown, testing::ElementsAre(id));
}

TEST_F(PictureLoopTest, BackFromALevelTheBackKeyAsksAndTwoQuickTapsOpenOneLevel) {
    StartPastTutorial();
    AwaitLobbyInput();
    int levelsOpened = 0;
    // Counts the openings as they happen, because a look at the open windows afterwards would not
    // tell one opening from two.
    const auto counting = Get<INavigation>()->OnOpenWindowHandler.Subscribe(
        [&](Route route) { levelsOpened += route == NavigationRoutes::GameplayScene ? 1 : 0; });
    const Vec2 play = Find("Play")->rect.Center();
    Tap(play);
    Tap(play);
    StepUntilPlayable();
    StepFor(1s);
    EXPECT_EQ(levelsOpened, 1);

    LeaveLevel();
    AwaitLobbyInput();
    // A second after the curtain has gone.
    StepFor(1s);
    driver->HoldBackKey(20);
    StepUntilOpen(NavigationRoutes::AskPopup);
    StepFor(1s);
    Screenshot("lobby-ask-quit");
    // The held key that asked does not answer.
    EXPECT_TRUE(IsOpen(NavigationRoutes::AskPopup));
    Tap("Cancel");
    StepUntil("the answer", [this] { return !IsOpen(NavigationRoutes::AskPopup); });
    AwaitLobbyInput();
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyScene));
}

}  // namespace

}  // namespace quillon
