#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryPresenter.h"
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/journeys/FinishedPictures.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {

namespace {

using testing::Contains;

/// The lobby's carousel and what follows it, with levels that only keep what they were opened with.
class CarouselTest : public PlayJourney {
protected:
    CarouselTest() {
        extraBindings = [this](Container& container) {
            BindStandInRoute(container, NavigationRoutes::GameplayScene, &levelOpened);
        };
    }

    // Needs Play to be pressable, so it suits only a lobby that still has a card to offer.
    void AwaitInput() {
        StepUntil("the lobby's input", [this] { return CanPress("Play") && CanPress("Settings"); });
    }

    SelectedPuzzleController& Controller() {
        return driver->GetContainer()
            .Resolve<Container>("Lobby")
            ->Resolve<LobbyLibraryPresenter>()
            ->GetSelectedPuzzleController();
    }

    RouteParameters levelOpened;
};

TEST_F(CarouselTest, ADragThatCutsAnArrowMoveShortLeavesTheMiddleCardAndItsLevelSelected) {
    StartPastTutorial();
    AwaitInput();
    Tap("Next");
    Step(4);
    driver->Press({300, 470});
    // Twelve frames of 20 pixels take the pointer left from x = 300 to 60, begun four frames after
    // the arrow was tapped.
    for (int frame = 1; frame <= 12; ++frame) {
        driver->Move({300.0F - 20 * frame, 480});
        Step();
    }
    driver->Release();
    AwaitInput();
    StepFor(0.5s);
    // An arrow shows where there is a card to go to, and answers again.
    EXPECT_TRUE(Find("Previous") || Find("Next"));
    // A hidden arrow passes; one that is shown must take a tap.
    for (const char* arrow : {"Previous", "Next"}) EXPECT_TRUE(!Find(arrow) || CanPress(arrow)) << arrow;

    const auto card = Controller().SelectedPuzzle();
    ASSERT_TRUE(card);
    EXPECT_NEAR(card->Rect().AnchoredPosition().x, 0, 1);
    // Shares ownership, so that the puzzle can still be read after Play has led out of the lobby.
    const std::shared_ptr<PuzzleLevel> row = card->PuzzleData()->PuzzleLevel;
    const PuzzleLevel& puzzle = *row;
    ASSERT_TRUE(Controller().CurrentLevelId());
    const std::string level = *Controller().CurrentLevelId();
    EXPECT_THAT(puzzle.levellsIDs, Contains(level));

    Tap("Play");
    StepUntilOpen(NavigationRoutes::GameplayScene);
    EXPECT_EQ(levelOpened.at(NavigationParams::PuzzleId).As<std::string>(), puzzle.id);
    EXPECT_EQ(levelOpened.at(NavigationParams::LevelId).As<std::string>(), level);
}

TEST_F(CarouselTest, WithEveryPictureFinishedTheCarouselIsEmptyAndTheRestWorks) {
    StartPastTutorial();
    // Without levels the empty carousel below would prove nothing.
    ASSERT_FALSE(Get<JourneyLevelCollection>()->JourneyLevels().empty());
    FinishEveryPicture(*Get<IUserProfile>(), *Get<PuzzleCollection>(), *Get<JourneyLevelCollection>());
    Quit();
    StartPastTutorial();
    // Waits for Settings alone, as AwaitInput would wait for a Play button that must not appear
    // here.
    StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("Settings"); });
    Screenshot("lobby-all-finished");

    EXPECT_FALSE(Controller().SelectedPuzzle());
    EXPECT_FALSE(Controller().CurrentLevelId());
    for (const char* hidden : {"Play", "Brush", "Completed"}) EXPECT_FALSE(Find(hidden)) << hidden;
    Tap("Settings");
    StepUntilOpen(NavigationRoutes::SettingPopup);
}

}  // namespace

}  // namespace quillon
