/*
 * Checks how the dispatcher counts a player's moves and play time, and what it writes to the user
 * profile. The fixture signs in, loads the profile and registers one level; Open then starts an
 * attempt by taking the shared game state from Initialization to Playing. Tests feed moves, colour
 * changes, focus changes and time, then compare the dispatcher's own figures with the progress
 * read back from the profile. Some figures belong to one attempt and others add up over all of
 * them.
 */
#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/ModulesTest.h"

namespace quillon {

namespace {

using enum PolyominoGamePosition;

// The third field is the place left and the fourth the place taken; a piece from the table has no
// place to leave.
const MoveData Placement{Table, Grid, {}, Vec2Int(1, 1)};

class PlayerActionsTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        const auto auth = container.Resolve<PlayFabAuthModule>();
        auth->Initialize();
        // Authorisation finishes some time after Initialize returns, so the profile is loaded only
        // once it is there.
        Await(WaitUntil([&] { return auth->IsAuthorized(); }));
        profile = container.Resolve<IUserProfile>();
        Await(profile->Initialize({}));
        // The dispatcher looks levels up by id; one that isn't in the collection is logged as an
        // error.
        container.Resolve<LevelCollection>()->Items.emplace_back(std::make_shared<LevelData>())->id = "owl_1";

        Container& module = *container.Resolve<Container>("GameplayModule");
        module.Resolve<IColorModel>()->Initialize({.colors = {"#f00", "#0f0"}}, ColorQueueType::Strict, "owl_1");
        state = module.Resolve<GameStateModel>();
        actions = module.Resolve<GamePlayerActionsDispatcher>();
    }

    void Open(bool saveToProfile = true, const std::string& levelId = "owl_1") {
        // Ends the attempt before, if there was one. On a test's first Open this runs ahead of any
        // Initialize, so Dispose has to accept that.
        actions->Dispose();
        state->puzzleId = "owl";
        state->levelId = levelId;
        // The ids, state and colour are set before Initialize, and Playing comes after it, so the
        // dispatcher sees play begin. Moves made outside Playing aren't counted.
        state->State.SetValue(GameState::Initialization);
        state->ColorIndex.SetValue(1);
        actions->Initialize(std::make_shared<TimeCounter>(100ms, true), saveToProfile);
        state->State.SetValue(GameState::Playing);
    }

    void SetFocus(bool focus) { container.Resolve<IAppLifecycleEventsProvider>()->OnApplicationFocus.Raise(focus); }
    PuzzleProgress SavedPuzzle() const {
        return LevelProgressHelper::GetPuzzleProgress(profile->GetGenericPuzzlesProgression(), "owl");
    }
    PuzzleLevelProgress Saved() const { return LevelProgressHelper::GetLevelProgress(SavedPuzzle(), "owl_1"); }

    std::shared_ptr<IUserProfile> profile;
    std::shared_ptr<GameStateModel> state;
    std::shared_ptr<GamePlayerActionsDispatcher> actions;
};

TEST_F(PlayerActionsTest, CountsOnlyMovesOntoANewPlace) {
    Open();
    const Vec2Int here(1, 1);
    // A move counts when it ends on the grid at a place other than the one it left; a missing old
    // place counts as different. The saved total therefore runs 1, 2, 3, 3, 3, 3.
    const std::pair<MoveData, int> cases[]{{Placement, 1},
                                           {{Grid, Grid, here, Vec2Int(2, 1)}, 1},
                                           {{Grid, Grid, {}, here}, 1},
                                           {{Grid, Grid, here, here}, 0},
                                           {{Grid, Table, here, {}}, 0},
                                           {{Table, Table, {}, {}}, 0}};
    for (int total = 0; const auto& [move, counts] : cases) {
        actions->TryToIncrementMoveCounter(move);
        EXPECT_EQ(Saved().totalPlayerActions, total += counts);
    }
    for (const auto outsidePlay : {GameState::Initialization, GameState::Win}) {
        state->State.SetValue(outsidePlay);
        actions->TryToIncrementMoveCounter(Placement);
    }
    EXPECT_EQ(actions->GetActionsOfColor(1), 3);
    EXPECT_EQ(actions->GetActionsOfColor(2), 0);
}

TEST_F(PlayerActionsTest, CarriesCountsOverFromEarlierAttempts) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Open();
        actions->TryToIncrementMoveCounter(Placement);
        StepFor(3s);
        actions->UpdatePuzzleLevelPlaytime();
    }
    EXPECT_EQ(actions->TotalLevelEntries(), 2);
    EXPECT_EQ(actions->TotalPlayerActions(), 2);
    // The count per colour covers the current attempt only, while the totals above include both.
    EXPECT_EQ(actions->GetActionsOfColor(1), 1);
    EXPECT_EQ(Saved().totalLevelAttempts, 2);
    EXPECT_NEAR(Saved().totalPlaytime, 6.1, 0.15);

    Open(true, "owl_9");
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Not found level id = [owl_9]")));
    // The unknown level starts from zero instead of taking over the six seconds or so played on
    // owl_1.
    EXPECT_LT(actions->TotalPlaytime(), 1);
}

TEST_F(PlayerActionsTest, TheTutorialsCountsStayOutOfTheProfile) {
    Open(false);
    actions->TryToIncrementMoveCounter(Placement);
    EXPECT_EQ(actions->TotalLevelEntries(), 1);
    EXPECT_EQ(actions->TotalPlayerActions(), 1);
    // The dispatcher still counts for itself, but no level entry is created in the profile.
    EXPECT_TRUE(SavedPuzzle().partLevelProgress.empty());
}

TEST_F(PlayerActionsTest, ClocksFollowTheColourAndTheFocus) {
    Open();
    // Each second runs before the change, so the colours in play are 1, then 2, then 0.
    for (const int color : {2, 0, 1}) {
        StepFor(1s);
        state->ColorIndex.SetValue(color);
    }
    SetFocus(false);
    // Nothing asked for a save here: losing the focus writes the time by itself.
    EXPECT_NEAR(Saved().totalPlaytime, 3.05, 0.1);
    StepFor(5s);
    SetFocus(true);
    StepFor(1s);

    // The total leaves out the five seconds away: 3 + 1. The colour clocks differ. Colour 1 gets
    // its first second, the five away and the last one, 7 in all. Colour 2 gets its own second and
    // the one under colour 0, which doesn't stop the clock of the colour before it.
    EXPECT_NEAR(actions->TotalPlaytime(), 4.05, 0.2);
    EXPECT_NEAR(actions->GetPlaytimeOfColor(1), 7, 0.2);
    EXPECT_NEAR(actions->GetPlaytimeOfColor(2), 2, 0.2);
}

TEST_F(PlayerActionsTest, AWonLevelSavesItsTimes) {
    Open();
    StepFor(2s);
    state->State.SetValue(GameState::Win);
    actions->UpdatePuzzleLevelPlaytime();
    actions->UpdatePuzzleCompleteTime();
    EXPECT_NEAR(Saved().totalPlaytime, 2.05, 0.1);
    // No step lies between the save and this check, so the times can be compared exactly.
    EXPECT_EQ(SavedPuzzle().puzzleFinishUnix, TimestampHelper::ToUnixTimestamp(player.Clock().LocalNow()));
}

}  // namespace

}  // namespace quillon
