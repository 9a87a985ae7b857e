#include <cstdlib>

#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameArraySettings.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"
#include "tests/journeys/LevelJourney.h"

namespace quillon {
namespace {

/// Closes a small level in the middle of something that takes time; the sanitizers and the log are the judges. It
/// tries every eighth frame or, with QUILLON_EVERY_FRAME set, all of them, which takes minutes.
class ClosingALevelTest : public LevelJourney, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Start();
        ShrinkLevel();
        // One run has the buttons and hints that outline; the other the slider and hints that carry a piece.
        UseSlider(GetParam());
        Get<GameSettings>()->hintOnlyOnePiece = GetParam() ? 1 : 0;
    }

    /// `begin` starts it, on a level that has just been asked for.
    void CloseAtEachFrame(Seconds length, const std::vector<std::string>& board, const std::function<void()>& begin) {
        const auto navigation = Get<INavigation>();
        const int stride = std::getenv("QUILLON_EVERY_FRAME") ? 1 : 8;
        for (int frames = GetParam() ? stride / 2 : 0; frames * HeadlessLoop::Frame < length; frames += stride) {
            SaveBoard(board);
            navigation->Navigate(NavigationRoutes::GameplayScene, {.parameters = LevelParameters(puzzle, 1)}).Detach();
            StepUntilOpen(NavigationRoutes::GameplayScene);
            begin();
            Step(frames);
            navigation->TryToClose(NavigationRoutes::GameplayScene);
            Step(3);
            ASSERT_THAT(errors.Take(), testing::IsEmpty()) << "closed after " << frames << " frames";
        }
        StepFor(5s);
        EXPECT_FALSE(Find("Field"));
        // Nothing that the closed levels left behind disturbs the next.
        SaveBoard({});
        OpenLevel(puzzle);
        WinLevel();
    }
};

TEST_P(ClosingALevelTest, DuringItsEntry) {
    CloseAtEachFrame(1.2s, {}, [] {});
}

TEST_P(ClosingALevelTest, DuringAHint) {
    Await(Get<IBoosterManager>()->GiveBoosterAsync("boosters/hint", 100));
    int balance = HintBalance();
    CloseAtEachFrame(0.6s, {}, [&] {
        StepFor(0.9s);
        StepUntil("the balance", [this] { return Get<IBoosterSynchronizationManager>()->IsSynchronized.Value(); });
        Step(2);
        Tap(Find(HintButton)->rect.Center());
        balance -= 1;
        EXPECT_EQ(Board<HintModel>().UsedHintCount(), 1);
    });
    EXPECT_EQ(HintBalance(), balance);
}

TEST_P(ClosingALevelTest, DuringAColoursCompletion) {
    Get<GameArraySettings>()->emojiShownAfterPlayerActionsThreshold = {1};
    CloseAtEachFrame(1.8s, {"0;0,1,2_2_11"}, [this] { Player().PlaceOne(); });
}

TEST_P(ClosingALevelTest, DuringTheWin) {
    CloseAtEachFrame(3.25s, {"0;0,1,2_2_11", "0;1,1,2_2_11"}, [this] { Player().PlaceOne(); });
}

INSTANTIATE_TEST_SUITE_P(Slider, ClosingALevelTest, testing::Bool());

}  // namespace
}  // namespace quillon
