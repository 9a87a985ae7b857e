/*
 * Drives levels from opening to win, or to failure, and compares what the board's models show with
 * what lands in the saved progression and in the analytics events. The tests share one order:
 * start the game, adjust settings, level data or the saved board, and only then open the level.
 * Anything read from the board is taken while the level is still open, because the later checks
 * run after the return to the lobby or after a kill.
 */
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AppsFlyerSettings.h"
#include "tests/journeys/LevelJourney.h"

namespace quillon {
namespace {

using enum PolyominoGamePosition;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LevelTest = LevelJourney;

// The parameter picks the colour chooser: true plays with the progress slider, false with the
// colour buttons.
class ChooserTest : public LevelJourney, public testing::WithParamInterface<bool> {};

TEST_P(ChooserTest, ALevelIsPlayedToItsWinAndReported) {
    const std::string name = GetParam() ? "play-slider" : "play-buttons";
    Start();
    UseSlider(GetParam());
    Get<AppsFlyerSettings>()->anyLevelComplete = {1};
    OpenLevel(puzzle);
    EXPECT_EQ(Find("ColorProgressSlider").has_value(), GetParam());
    EXPECT_EQ(Find("ColorPicker").has_value(), !GetParam());
    Player().SolveColor();
    StepFor(2s);
    Player().PlaceOne();
    StepFor(0.5s);
    Screenshot(name);
    Player().SolveLevel();
    // Counted before the lobby replaces the board. The same number must come back as the saved
    // total and as the reported player actions.
    const int pieces = PiecesOnField();
    StepFor(1.2s);
    Screenshot(name + "-won");
    StepUntilOpen(NavigationRoutes::LobbyScene);

    const auto saved = SavedLevel(puzzle);
    EXPECT_TRUE(saved.isComplete);
    // A won level keeps no grid, just its piece count. That differs from a level that was reset,
    // whose grid is present but empty.
    EXPECT_EQ(saved.data, (LevelFieldProgression{.grid = std::nullopt, .total = pieces}));
    EXPECT_GT(saved.totalPlaytime, 3);
    EXPECT_EQ(handedOver.at("LevelId").As<std::string>(), saved.levelId);
    EXPECT_EQ(handedOver.at("LobbyPuzzleId").As<std::string>(), puzzle);
    const GenericData data = Get<IUserProfile>()->GetGenericData();
    EXPECT_EQ(data.levelLaunches, 1);
    EXPECT_EQ(data.generalAnalyticData.levelsCompletedCount, 1);

    const auto row = Get<PuzzleCollection>()->Puzzles.at(puzzle);
    // The text stops before the level count because the two events write it differently: with 5
    // levels, the started event has "5" in quotes and the completed event a bare 5.
    const auto head =
        fmt::format(R"({{"puzzle id":"{}","puzzle type":"regular","difficulty":{},"total puzzle levels":)", puzzle,
                    row->difficulty);
    EXPECT_THAT(
        Events("product", {"puzzle level", "total levels"}, true),
        ElementsAre(
            fmt::format(R"(puzzle level started {}"{}","with interstitial after":"False","level n":"1"}})", head,
                        row->levelsCount),
            fmt::format(R"(puzzle level completed {}{},"level n":"1","playtime in level":"{:.2f}","hints used":"0",)"
                        R"("total player actions":"{}","with interstitial after":"False","total level attempts":"1",)"
                        R"("total minimal actions":"{}"}})",
                        head, row->levelsCount, saved.totalPlaytime, pieces, Level().actions),
            HasSubstr("total levels completed")));
    for (const auto* service : {"attribution", "events"})
        EXPECT_THAT(Events(service, {"any_"}), ElementsAre("any_level_complete", "any_level_complete_1"));
}

TEST_P(ChooserTest, ResetSendsAColourBackAndIsSaved) {
    Start();
    UseSlider(GetParam());
    ShrinkLevel();
    OpenLevel(puzzle);
    Player().PlaceOne();
    StepFor(1s);
    // Proves that a piece had been saved, so the empty grid at the end can only come from the
    // reset.
    ASSERT_EQ(SavedLevel(puzzle).data.grid->size(), 1);

    if (GetParam()) {
        Tap("BottomPanel/Reset");
    } else {
        // The selected colour's own button asks first.
        Tap("ColorButton");
        // The frames in between keep the two taps apart, so that the second one counts as the
        // answer to the question.
        Step(10);
        Tap("ColorButton");
    }
    StepFor(1s);
    EXPECT_EQ(PiecesOnField(), 0);
    EXPECT_TRUE(SavedLevel(puzzle).data.grid->empty());
}

INSTANTIATE_TEST_SUITE_P(Slider, ChooserTest, testing::Bool());

TEST_F(LevelTest, APaidHintCostsOneAndShowsTruePlaces) {
    Start();
    OpenLevel(puzzle);
    const int color = Board<GameStateModel>().ColorIndex.Value();
    PressHint();
    // With the first hint already showing, this press must not be charged again.
    PressHint();
    Screenshot("play-hint");

    EXPECT_EQ(HintBalance(), 4);
    for (const auto& cell : Board<GameTableModel>().PictureCells()) {
        // The field is stored row by row, 12 cells to a row, while y runs downwards from zero. The
        // cell at (3, -2) is therefore entry 3 + 24 = 27.
        const ShapeData& truth = Level().gridConfig.field.at(cell->CellPosition().x - 12 * cell->CellPosition().y);
        // Compared in both directions: places of the hinted colour must be outlined, and those of
        // other colours must not.
        EXPECT_EQ(cell->HintOutline()->IsVisible(), truth.colorIndex == color);
        if (truth.colorIndex == color && !truth.shapeId.empty())
            EXPECT_TRUE(Board<HintModel>().IsHeaderGridCellHinted(cell));
    }
    Player().SolveColor();
}

TEST_F(LevelTest, ALevelThatIsLeftOrKilledReopensWithEveryPlacedPiece) {
    // A snapshot of the board, one flag for each picture cell, which can be compared with one
    // taken after the level is opened again.
    const auto filled = [this] {
        std::vector<bool> cells;
        for (const auto& cell : Board<GameTableModel>().PictureCells()) cells.push_back(cell->IsFilled());
        return cells;
    };
    Start();
    OpenLevel(puzzle);
    Player().SolveColor();
    Player().PlaceOne();
    StepFor(2s);
    const auto left = filled();
    const int color = Board<GameStateModel>().ColorIndex.Value();
    LeaveLevel();

    OpenLevel(puzzle);
    Screenshot("play-reopened");
    EXPECT_EQ(filled(), left);
    EXPECT_EQ(Board<GameStateModel>().ColorIndex.Value(), color);
    // Names only, since the flag for parameters is not passed. Reopening a level that was left
    // counts as continuing it, not as a second start.
    EXPECT_THAT(Events("product", {"puzzle level"}),
                ElementsAre("puzzle level started", "puzzle level pause", "puzzle level continue"));
    Player().PlaceOne();
    const auto killed = filled();
    // No wait separates the last piece from the kill, so the piece has to be saved without the
    // level being left.
    Kill();

    Start();
    OpenLevel(puzzle);
    EXPECT_EQ(filled(), killed);
    WinLevel();
    // Three openings make three attempts: the first, the one after leaving and the one after the
    // kill.
    EXPECT_EQ(SavedLevel(puzzle).totalLevelAttempts, 3);
}

TEST_F(LevelTest, SavedPiecesThatDoNotFitAreSkipped) {
    Start();
    ShrinkLevel();
    // The entries fail in different ways: unreadable text, a colour or shape that does not match,
    // a position off the board or at the lowest 32-bit integer, and a repeat of a piece already
    // restored. Of the nine, a single "0;1,1,2_2_11" survives.
    SaveBoard({"rubbish", "0;0,9,2_2_11", "0;0,1,3_3_111", "40;0,1,2_2_11", "0;-2147483648,1,2_2_11", "1;0,1,2_2_11",
               "0;2,1,2_2_11", "0;1,1,2_2_11", "0;1,1,2_2_11"});
    OpenLevel(puzzle);
    // Just the unreadable entry is logged; the others are dropped silently.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Can't parse string")));
    Player().PlaceOne();
    // The restored piece comes first and the newly placed one after it, in the other free place of
    // colour 1.
    EXPECT_THAT(*SavedLevel(puzzle).data.grid, ElementsAre("0;1,1,2_2_11", "0;0,1,2_2_11"));
}

TEST_F(LevelTest, ABoardThatWasSavedFullIsWon) {
    Start();
    ShrinkLevel();
    // These are all the pieces of the shrunken level, two of colour 1 and one of colour 2. With
    // nothing left to place, the win has to follow from loading alone.
    SaveBoard({"0;0,1,2_2_11", "0;1,1,2_2_11", "0;2,2,2_2_11"});
    OpenLevel(puzzle);
    EXPECT_EQ(Board<GameStateModel>().ColorIndex.Value(), 2);
    StepUntilOpen(NavigationRoutes::LobbyScene);
    EXPECT_TRUE(SavedLevel(puzzle).isComplete);
}

TEST_F(LevelTest, ALevelThatCannotStartGivesWayToTheLobby) {
    Start();
    ShrinkLevel();
    Level().gridConfig.field[0].shapeId = "no shape";
    // Loading is started directly and given a fixed time, because this level never becomes
    // playable.
    Get<ILoadingPopupService>()->StartDownloadScene(NavigationRoutes::GameplayScene, LevelParameters(puzzle, 1));
    StepFor(4s);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(Level().levelId)));
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyScene));
    EXPECT_FALSE(IsOpen(NavigationRoutes::GameplayScene) || IsOpen(NavigationRoutes::LevelLoadingPopup));

    // Shrinking again replaces the broken shape id. Winning the level then shows that the failed
    // start left nothing blocking the next one.
    ShrinkLevel();
    OpenLevel(puzzle);
    WinLevel();
}

// Stands in for both ad interfaces with an interstitial that is always ready, and records the
// placement name of each one requested.
struct ReadyAds : IAdDisplayManager, IAdInterstitialController {
    bool IsInterstitialAdReady() const override { return true; }
    bool IsBannerAdReady() const override { return false; }
    UtcTime LastInterstitialShowTime() const override { return {}; }

    Task<bool> ShowInterstitial(std::string placementName, bool) override {
        shown.push_back(std::move(placementName));
        // The lambda captures nothing, so its coroutine does not depend on the temporary closure,
        // which is gone once this statement ends.
        return []() -> Task<bool> { co_return true; }();
    }

    std::vector<std::string> shown;
};

TEST_F(LevelTest, AdsKeepToTheirSwitchesAndTheLastLevelCompletesThePuzzle) {
    const auto ads = std::make_shared<ReadyAds>();
    // The fixture's own bindings are copied into the lambda before the assignment replaces them.
    // Without that call they would be lost.
    extraBindings = [ads, lobby = extraBindings](Container& container) {
        lobby(container);
        container.Bind<IAdDisplayManager, IAdInterstitialController>().ToInstance(ads).AsOverride();
    };
    Start();
    Get<PuzzleCollection>()->Puzzles.at(puzzle)->levelsCount = 2;
    AdsSettings& switches = *Get<AdsSettings>();
    switches.interAdsBeforeLevelStart = switches.interAdsAfterCompletionNotLastLevel = 1;
    switches.interAdsAfterCompletionLastLevel = 0;
    ShrinkLevel(1);
    ShrinkLevel(2);

    OpenLevel(puzzle);
    LeaveLevel();
    OpenLevel(puzzle);
    // Two openings, one ad: coming back to a level that was left shows no second start ad.
    EXPECT_THAT(ads->shown, ElementsAre("start_level"));
    WinLevelByCheat();
    EXPECT_THAT(Events("product", {"puzzle complete"}), IsEmpty());
    OpenLevel(puzzle, 2);
    WinLevelByCheat();

    // Level 1 is not the last, so its win adds "GameWin"; level 2 adds its start ad but nothing
    // after the win, as that switch is 0.
    EXPECT_THAT(ads->shown, ElementsAre("start_level", "GameWin", "start_level"));
    // Level 1 was opened twice and level 2 once, giving 3 attempts. The cheat places no pieces,
    // hence 0 actions, while two shrunken levels of 3 pieces each need 6.
    EXPECT_THAT(
        Events("product", {"puzzle complete"}, true),
        ElementsAre(HasSubstr(R"("total level attempts":3,"total player actions":0,"total minimal actions":6})")));
    EXPECT_THAT(Events("product", {"completed"}),
                AllOf(Contains("total puzzles completed"), Contains(HasSubstr("difficult "))));
    EXPECT_GT(Get<IUserProfile>()->GetGenericPuzzlesProgression().puzzlesProgresses[0].puzzleFinishUnix, 0);
}

}  // namespace
}  // namespace quillon
