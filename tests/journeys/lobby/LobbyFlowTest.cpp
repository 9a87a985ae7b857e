
/*
 * Checks how the lobby scene opens and when it accepts input: at start-up, on coming back from a
 * level, without a network, and behind the tutorial's texts. The tests launch the game on a
 * prepared profile, and several then navigate to the lobby again with Reopen to make it load
 * afresh. The offline cases first empty both the memory and the content folder on disk, then cut
 * the network, because a picture left in either place would need no download.
 */
#include "engine/storage/IPreferences.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "tests/journeys/FinishedPictures.h"
#include "tests/journeys/StartUpJourney.h"

namespace quillon {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A player who has finished the tutorial level, about to launch the game again.
class LobbyFlowTest : public StartUpJourney {
protected:
    void SetUp() override { StartAsReturningPlayer(); }

    void AwaitInput() {
        // Waits for both buttons, so a lobby that is visible but still locked does not pass.
        StepUntil("the lobby's input", [this] { return CanPress("Play") && CanPress("Settings"); });
    }

    // Navigates to the lobby scene while the game runs and waits for the navigation to finish.
    // Without parameters the lobby is told of no puzzle or level to come back to.
    void Reopen(RouteParameters parameters = {}) {
        Await(Get<INavigation>()->Navigate(NavigationRoutes::LobbyScene, {.parameters = std::move(parameters)}));
    }
};

TEST_F(LobbyFlowTest, StartUpEndsInALobbyThatTakesInput) {
    StartGame();
    AwaitInput();
    StepFor(1.1s);
    Screenshot("lobby");
    EXPECT_EQ(Get<LobbyJourneyModel>()->CurrentLevel.Value(), 1);

    driver->HoldBackKey();
    StepUntilOpen(NavigationRoutes::AskPopup);
}

TEST_F(LobbyFlowTest, ComingBackFromALevelRefreshesItsPuzzle) {
    StartGame();
    AwaitInput();
    const auto puzzle = Get<LobbyLevelsModel>()->PuzzlesNotStarted().back();
    auto progression = Profile().GetGenericPuzzlesProgression();
    // No level is recorded, just a time of play, and that is enough for the puzzle to count as in
    // progress.
    LevelProgressHelper::SetPuzzleProgress(progression, {.puzzleId = puzzle->PuzzleLevel->id, .lastPlayUnix = 1});
    Profile().SetGenericPuzzlesProgression(progression);

    Reopen({{NavigationParams::PuzzleId, puzzle->PuzzleLevel->id},
            {NavigationParams::LevelId, puzzle->PuzzleLevel->levellsIDs.front()}});
    AwaitInput();
    // Compares pointers: the same puzzle object must have moved to the other list, not a fresh
    // copy of it.
    EXPECT_THAT(Get<LobbyLevelsModel>()->PuzzlesInProgress(), Contains(puzzle));
    Tap("Settings");
    StepUntilOpen(NavigationRoutes::SettingPopup);
}

TEST_F(LobbyFlowTest, PicturesThatCannotBeDownloadedLockNoInputAndComeLater) {
    // Must be set before StartGame. The tutorial is marked as unfinished below, so its gameplay
    // route is replaced, and the test reaches the lobby through Reopen instead of waiting for it
    // after start-up.
    extraBindings = [](Container& container) { BindStandInRoute(container, NavigationRoutes::TutorialGameplay); };
    GenericData data = Profile().GetGenericData();
    data.isTutorialCompleted = false;
    Profile().SetGenericData(data);
    StartGame();

    // Start-up has fetched every preview: forget them all.
    for (const auto& row : *Get<PuzzleCollection>()) row->UnloadResources();
    // The count also proves that there were downloaded files to delete; with an empty folder the
    // test would show nothing.
    ASSERT_GT(std::filesystem::remove_all(dataFolder / "device" / "content"), 0);
    driver->SetNetworkUp(false);
    Reopen();
    StepFor(5s);
    Screenshot("lobby-without-pictures");
    const auto puzzle = Get<LobbyLevelsModel>()->PuzzlesNotStarted().front();
    EXPECT_EQ(puzzle->Status, LobbyPuzzleDataStatus::PrimaryContentLoadFailed);
    // The failed download must show in the puzzle's status alone and leave the buttons usable.
    EXPECT_TRUE(CanPress("Play") && CanPress("Settings"));
    EXPECT_THAT(errors.Take(), Not(IsEmpty()));

    driver->SetNetworkUp(true);
    // The tap comes after the network is back and sets off the download again.
    Tap("Play");
    StepFor(0.5s);
    EXPECT_EQ(puzzle->Status, LobbyPuzzleDataStatus::PrimaryContentLoaded);
}

TEST_F(LobbyFlowTest, AFinishedPicturesDownloadIsTriedAgainUntilItComes) {
    StartGame();
    AwaitInput();
    // Every picture improved but one, whose levels are all won: it is the only card.
    const std::string id = Get<PuzzleCollection>()->Items.front()->id;
    FinishEveryPicture(Profile(), *Get<PuzzleCollection>(), *Get<JourneyLevelCollection>(), id);
    Quit();
    StartGame();
    // AwaitInput would not do here: it waits for Play, while the one card left offers the brush.
    StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("Brush"); });

    // Its picture is let go, and cannot be fetched again for a while.
    const auto puzzle = Get<LobbyLevelsModel>()->GetPuzzleData(id);
    ASSERT_TRUE(puzzle && puzzle->IsAllLevelsDone());
    driver->GetContainer().Resolve<Container>("Lobby")->Resolve<LobbyPuzzleLoadService>()->UnloadResources({puzzle},
                                                                                                           false, true);
    ASSERT_GT(std::filesystem::remove_all(dataFolder / "device" / "content"), 0);
    driver->SetNetworkUp(false);
    Reopen();
    // Long enough for the first try and three more, after waits of 2, 4 and 8 seconds. The count
    // of four errors below depends on this length.
    StepFor(20s);
    Screenshot("lobby-picture-downloading");
    EXPECT_FALSE(puzzle->FinalSprite);
    EXPECT_TRUE(ShowsText("Downloading"));
    EXPECT_FALSE(Find("Brush"));
    // At 0, 2, 6 and 14 seconds.
    EXPECT_THAT(errors.Take(), AllOf(SizeIs(4), Each(HasSubstr("_final.png could not be downloaded"))));

    driver->SetNetworkUp(true);
    // No tap this time: the lobby must ask again by itself and then bring back the brush.
    StepUntil("the picture", [&] { return puzzle->FinalSprite && CanPress("Brush"); });
    StepFor(1s);
    Screenshot("lobby-picture-came-later");
}

TEST_F(LobbyFlowTest, TheOldPreferenceBringsUpTheTextsBeforeInput) {
    // Written before StartGame, so that start-up already finds it.
    Get<IPreferences>()->SetInt("TutorialStepId", 9);
    StartGame();
    StepUntilOpen(NavigationRoutes::HardTextLobbyTutorial);
    // The names serve the screenshots alone. Each round checks that the text keeps Play locked,
    // then one tap moves on; after the third the lobby must take input.
    for (const char* page : {"library", "journey", "gallery"}) {
        StepFor(1.1s);
        Screenshot(std::string("lobby-tutorial-") + page);
        EXPECT_FALSE(CanPress("Play"));
        Tap(Vec2(270, 480));
    }
    AwaitInput();
}

}  // namespace

}  // namespace quillon
