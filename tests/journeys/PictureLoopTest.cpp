#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"

namespace quillon {

namespace {

/// The game as a new player meets it, played with taps and drags alone.
class PictureLoopTest : public PlayJourney {
protected:
    /// From the first launch to the lobby, through the tutorial's level and its picture.
    void PlayTutorial() {
        Launch();
        AnswerConsent();
        StepUntilPlayable();
        BoardPlayer player = Player();
        player.SolveColor();
        StepFor(1.5s);
        Tap("BottomPanel/HintButton");
        StepFor(1s);
        player.SolveLevel();

        StepUntilOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
        StepFor(1.5s);
        Screenshot("improve-tutorial-before");
        Tap("Improve");
        StepFor(0.9s);
        Screenshot("improve-tutorial-painting");
        StepFor(1.5s);
        Screenshot("improve-tutorial-painted");
        Tap("Continue");
        StepUntil("the lobby", [this] {
            return IsOpen(NavigationRoutes::LobbyScene) && !IsOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
        });
    }
};

TEST_F(PictureLoopTest, ANewPlayerFinishesAPictureLevelByLevelAndKeepsIt) {
    PlayTutorial();
    StepFor(2s);
    Screenshot("loop-lobby");
}

}  // namespace

}  // namespace quillon
