#include <cstdlib>

#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/support/PlayJourney.h"

namespace quillon {

namespace {

/// A new player's first minutes, played with taps and drags alone, keeping the moments that show the game at its
/// best. `tools/screenshots` runs it to draw the README's pictures: it names their folder in QUILLON_SHOTS, and may
/// ask for another window in QUILLON_SHOTS_SIZE ("1080x2400") or language in QUILLON_SHOTS_LOCALE ("de").
class StorePicturesTest : public PlayJourney {
protected:
    StorePicturesTest() {
        if (const char* size = std::getenv("QUILLON_SHOTS_SIZE"); size && *size) {
            const std::string text = size;
            const auto x = text.find('x');
            if (x == std::string::npos) throw std::invalid_argument("QUILLON_SHOTS_SIZE must read WxH, not " + text);
            options.size = {std::stoi(text.substr(0, x)), std::stoi(text.substr(x + 1))};
        }
        if (const char* locale = std::getenv("QUILLON_SHOTS_LOCALE"); locale && *locale)
            options.application.locale = locale;
    }

    void Keep(const std::string& name) {
        const char* folder = std::getenv("QUILLON_SHOTS");
        if (!folder || !*folder) {
            Screenshot("store-" + name);
            return;
        }
        std::filesystem::create_directories(folder);
        EXPECT_GT(driver->Shot(std::filesystem::path(folder) / (name + ".png")), 0) << name;
    }

    void AwaitLobbyInput() {
        StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("Play"); });
    }
};

TEST_F(StorePicturesTest, ANewPlayerMeetsTheBoardThePictureTheLobbyAndTheCalendar) {
    Launch();
    AnswerConsent();
    StepUntilPlayable();
    BoardPlayer tutorial = Player();
    tutorial.SolveColor();
    StepFor(1.5s);
    Tap("BottomPanel/HintButton");
    StepFor(1s);
    tutorial.SolveLevel();

    // The tutorial's picture, painted in.
    StepUntilOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
    StepFor(1.5s);
    Tap("Improve");
    StepFor(2.4s);
    Keep("picture");
    Tap("Continue");

    AwaitLobbyInput();
    Tap("Play");
    StepUntilPlayable();
    BoardPlayer board = Player();
    for (int color = 0; color < 2; ++color) {
        board.SolveColor();
        StepFor(1.5s);
    }
    board.PlaceOne();
    board.Settle();
    StepFor(1s);
    Keep("board");
    EXPECT_EQ(Board<GameStateModel>().State.Value(), GameState::Playing);

    // After the first few levels, the calendar offers its first day's gift.
    bool kept = false;
    const auto keepCalendar = [&] {
        if (kept || !IsOpen(NavigationRoutes::DailyRewardPopup) || !CanPress("Footer/Collect")) return;
        StepFor(1s);
        Keep("calendar");
        kept = true;
    };
    WinLevel();
    PlayPopups(keepCalendar);
    for (int level = 2; level <= 4 && !kept; ++level) {
        AwaitLobbyInput();
        Tap("Play");
        StepUntilPlayable();
        WinLevel();
        PlayPopups(keepCalendar);
    }
    EXPECT_TRUE(kept);

    // The lobby, a few levels into the journey.
    AwaitLobbyInput();
    StepFor(1s);
    Keep("lobby");
}

}  // namespace

}  // namespace quillon
