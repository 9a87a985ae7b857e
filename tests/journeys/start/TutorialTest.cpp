/*
 * Plays the tutorial with simulated touches, from the welcome text to the lobby, and checks the
 * hints, the analytics events and what is saved. StartTutorial has to come first, as it answers
 * the consent dialogue and waits until the board can be played. From there ReachHintStep goes on
 * to the second colour, and Finish wins from whatever state the board is in. The random tests rely
 * on that: they make a mess with arbitrary input and then ask Finish to show that the level can
 * still be won.
 */
#include "engine/core/Random.h"
#include "game/GameCommon/src/Infrastructure/Levels/ImproveInfo.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "tests/journeys/LevelJourney.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {
namespace {

using enum PolyominoGamePosition;
using testing::ElementsAre;
using testing::HasSubstr;

class TutorialTest : public LevelJourney {
protected:
    /// `tune` changes the settings between their loading and the level's opening.
    void StartTutorial(const std::function<void(GameSettings&)>& tune = [](GameSettings&) {}) {
        Launch();
        AnswerConsent();
        // A starting balance above zero is the sign that the settings have been loaded. A change
        // made earlier could be lost to the loading.
        StepUntil("the settings", [this] { return Get<GameSettings>()->hintStartBalance > 0; });
        tune(*Get<GameSettings>());
        StepUntilPlayable();
    }

    void ReachHintStep() {
        Player().SolveColor();
        // Colours count from 1, so 2 means that the first one is done.
        StepUntil("the second colour", [this] { return Board<GameStateModel>().ColorIndex.Value() == 2; });
        StepFor(1.5s);
    }

    /// From any state, as a player who knows the solution would: first takes off what lies wrong.
    void Finish() {
        BoardPlayer player = Player();
        // The limit turns a board that can no longer be won into a failure at the assertion below
        // instead of an endless loop.
        for (int move = 0; move < 400 && Board<GameStateModel>().State.Value() != GameState::Win; ++move) {
            player.Settle();
            const Polies placed = player.Pieces(Grid);
            // A piece lies wrong when the cell under its header cell belongs to another shape than
            // its own.
            const auto wrong = std::ranges::find_if(placed, [](const auto& piece) {
                return piece->HeaderPolyCell()->NearestGridCell()->ShapeName() != piece->Model().shapeName;
            });
            if (player.Pieces(Table).empty()) {
                StepFor(0.5s);
            } else if (wrong == placed.end()) {
                player.PlaceOne();
            } else {
                // Drags the wrong piece off its place and drops it, one piece per round. The next
                // round looks at the board afresh, since the drop may have changed it.
                if (player.Take(**wrong)) player.Move({540, 330});
                Step(10);
                player.Release();
            }
        }
        // A fatal failure leaves only this function, not the test that called it.
        ASSERT_EQ(Board<GameStateModel>().State.Value(), GameState::Win);
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedToTheWinAndGetsTheStartingHintsOnce) {
    StartTutorial();
    BoardPlayer player = Player();
    EXPECT_TRUE(ShowsText("Welcome!"));
    Screenshot("play-tutorial-first");
    for (const auto& piece : player.Pieces(Table)) {
        // At the first step only this one shape may be picked up, and every other piece in the
        // tray must refuse.
        EXPECT_EQ(static_cast<bool>(player.Take(*piece)), piece->Model().shapeName == "7_2_11011111");
        player.Release();
        player.Settle();
    }
    player.PlaceOne();
    StepFor(1s);
    Screenshot("play-tutorial-free");

    ReachHintStep();
    Screenshot("play-tutorial-hint");
    PressHint();
    EXPECT_TRUE(Board<HintModel>().IsAllOutlineEnabled(2));
    // The tutorial's hint leaves the balance at zero; the five starting hints come with the win.
    EXPECT_EQ(HintBalance(), 0);
    Step(30);
    Screenshot("play-tutorial-second");

    player.SolveLevel();
    StepFor(1s);
    Screenshot("play-tutorial-won");
    EXPECT_EQ(HintBalance(), 5);
    // The order of the events is checked too. Most entries match only a part of the text, because
    // play times vary; the first step has nothing before it, so its time is exactly 0.00.
    EXPECT_THAT(
        Events("product", {"tutorial"}, true),
        ElementsAre(
            HasSubstr("tutorial started"),
            R"(tutorial step started {"step":"first_color_first_piece","player actions from prev":0,"playtime from prev":"0.00"})",
            HasSubstr(R"(completed {"step":"first_color_first_piece","player actions from prev":1,)"),
            HasSubstr(R"(started {"step":"hint","player actions from prev":2,)"),
            HasSubstr(R"(completed {"step":"hint","player actions from prev":0,)"),
            HasSubstr(R"(started {"step":"second_color_first_piece")"),
            HasSubstr(R"(completed {"step":"second_color_first_piece","player actions from prev":1,)"),
            HasSubstr(fmt::format(R"("total player actions":{},)", PiecesOnField()))));
    for (const auto* service : {"attribution", "events"})
        EXPECT_THAT(Events(service, {"tutorial"}), ElementsAre("af_tutorial_completion"));

    StepUntilOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
    const auto picture = handedOver.at("TutorialImprovedPuzzleData").As<ImproveInfo>();
    EXPECT_TRUE(picture.isInTutorial && picture.pixelatedSprite && picture.finalSprite);
    // Runs the callback that was handed to the popup, which is what leads on to the lobby.
    handedOver.at("Action").As<std::function<void()>>()();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    EXPECT_FALSE(IsOpen(NavigationRoutes::TutorialGameplay));

    // Ends the game without a normal quit. The balance must still be 5 afterwards: neither lost
    // nor granted a second time.
    Kill();
    StartGame();
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyScene));
    EXPECT_EQ(HintBalance(), 5);
    EXPECT_TRUE(Get<IUserProfile>()->GetGenericPuzzlesProgression().puzzlesProgresses.empty());
}

TEST_F(TutorialTest, StartingHintsThatCannotBeQueuedLeaveTheTutorialToBePlayedAgain) {
    std::shared_ptr<FaultyFileSystem> disk;
    // Must be set before the launch, as the disk pointer stays null until the game's files are
    // wrapped.
    options.wrapFiles = [&disk](std::shared_ptr<IFileSystem> files) {
        disk = std::make_shared<FaultyFileSystem>(std::move(files));
        disk->FailWith(ENOSPC);
        return disk;
    };
    StartTutorial();
    // Only writes under the inventory's path fail, with "no space left". The rest of the save
    // works, so the test sees what the lost hints alone bring about.
    disk->FailWhen([](std::string_view operation, const Path& path) {
        return operation == "Write" && path.string().find("/inventory") != std::string::npos;
    });
    Finish();
    StepUntilOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
    EXPECT_FALSE(Get<IUserProfile>()->GetGenericData().isTutorialCompleted);
    // The failed write is expected to report errors. They are taken here so that they do not count
    // against the test.
    errors.Take();

    disk->Heal();
    Quit();
    StartGame();
    StepUntilOpen(NavigationRoutes::TutorialGameplay);
    StepUntilPlayable();
    Finish();
    StepUntil("the starting hints", [this] { return HintBalance() == Get<GameSettings>()->hintStartBalance; });
    EXPECT_TRUE(Get<IUserProfile>()->GetGenericData().isTutorialCompleted);
}

TEST_F(TutorialTest, TheSecondPieceMayBePlacedWithoutTheHint) {
    StartTutorial();
    ReachHintStep();
    Player().PlaceOne();
    PressHint();
    Finish();
}

TEST_F(TutorialTest, ASingleHintCarriesTheSecondPieceHome) {
    // The chained assignment turns both settings on.
    StartTutorial(
        [](GameSettings& settings) { settings.hintOnlyOnePiece = settings.gameplayProgressionInsteadColorChoose = 1; });
    Screenshot("play-tutorial-slider");
    ReachHintStep();
    PressHint();
    // The player places nothing after the first colour, so the fourth piece on the field is the
    // hint's doing.
    EXPECT_EQ(PiecesOnField(), 4);
    EXPECT_FALSE(Board<GameStateModel>().allowedPolyToInsert);
}

class RandomTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    /// Half of the time at something that answers.
    void ActAtRandom(Random& random) {
        BoardPlayer player = Player();
        const auto anywhere = [&] { return Vec2(random.Range(0, 1080), random.Range(0, 1920)); };
        const auto oneOf = [&](const auto& items) { return items[random.Range(0, static_cast<int>(items.size()))]; };
        // The upper bound is excluded, as the indexing above needs, so this is 0 to 9: 0 is the
        // back key, 1 a tap, 2 and 3 a blind drag, 4 a tray piece dropped anywhere, 5 to 8 a tray
        // piece carried to a place, and 9 the same with a piece from the field.
        const int kind = random.Range(0, 10);
        const Polies pieces = player.Pieces(kind == 9 ? Grid : Table);
        if (kind == 0) {
            driver->HoldBackKey(random.Range(1, 4));
        } else if (kind == 1) {
            // The first position is listed twice and so comes up half of the time.
            Tap(Vec2(oneOf(std::array{48, 48, 150, 270}), 910));
        } else if (kind < 4 || pieces.empty()) {
            player.Press(anywhere());
            player.Move(anywhere());
            player.Release();
        } else {
            if (const auto held = player.Take(*oneOf(pieces))) {
                // A place of the piece's own colour, though not always its right one, so pieces
                // also end up wrongly placed.
                const auto place = oneOf(Board<GameTableModel>().GetHeadersByColor(held->Model().colorIndex));
                kind == 4 ? player.Move(anywhere()) : player.CarryTo(*place.header);
            }
            player.Release();
        }
        Step(random.Range(0, 20));
    }
};

TEST_P(RandomTutorialTest, NoInputLeavesItUnwinnable) {
    StartTutorial([](GameSettings& settings) {
        // The parameter's two bits give the four mixes: 0 sets neither, 1 the first, 2 the second
        // and 3 both.
        settings.hintOnlyOnePiece = GetParam() % 2;
        settings.gameplayProgressionInsteadColorChoose = GetParam() / 2 % 2;
    });
    Random random(GetParam());
    // The parameter is also the seed, so a failing run can be repeated. The four runs take 40, 70,
    // 100 and 130 actions.
    for (int action = 0; action < 40 + 30 * GetParam(); ++action) ActAtRandom(random);
    Finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTutorialTest, testing::Range(0, 4));

}  // namespace
}  // namespace quillon
