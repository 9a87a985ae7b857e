#pragma once

#include <set>

#include "game/Navigation/src/Infrastructure/Routes/RouteValue.h"
#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/board/BoardPlayer.h"

namespace quillon {

/// A journey that plays levels. Link `test_play`.
class PlayJourney : public JourneyTest {
protected:
    /// Starts the game as a player who has been through both tutorials, and runs until the lobby is open. A new
    /// player gets the starting hints.
    void StartPastTutorial();
    /// From the first launch to the lobby, through the tutorial's level and its picture, with taps and drags alone.
    void PlayTutorial(bool withScreenshots = false);
    /// Runs until the lobby's card can be played or improved.
    void AwaitLobbyInput();
    /// Opens a level as the lobby does, under the curtain, and runs until that has lifted. Levels count from 1.
    void OpenLevel(const std::string& puzzleId, int levelNumber = 1);
    /// Runs until a level that is opening can be played.
    void StepUntilPlayable();
    /// Solves the open level with the pointer, and runs until the lobby is open and the curtain has lifted.
    void WinLevel();
    /// The same at once, as a tester does, with no piece placed.
    void WinLevelByCheat();
    /// Through the settings, as far as `WinLevel` goes.
    void LeaveLevel();
    /// Ends the game as a crash would: the next launch finds only what had been written by now.
    void Kill();

    /// Plays the tutorial's board while that is open, and else the ordinary one.
    BoardPlayer Player() {
        return {driver->GetContainer(), [this] { Step(); }, BoardModule()};
    }
    /// A model of that board.
    template <class T>
    T& Board() {
        return *driver->GetContainer().Resolve<Container>(BoardModule())->Resolve<T>();
    }

    /// Plays every popup of the lobby to its end, collecting the calendar's day and each new puzzle, until the lobby
    /// takes input. The lobby's input must stay for a second, as it comes and goes while the lobby opens. `eachFrame`
    /// runs before every frame.
    void PlayPopups(const std::function<void()>& eachFrame = {});
    /// Taps collect on the calendar or a new puzzle, if either offers it now.
    void CollectWhatIsOffered();

    /// What the journey owes a save that has won so many levels: its hints, its puzzles, where it ends, and the
    /// popups that hand them out, by route.
    struct Owed {
        int hints = 0;
        std::set<std::string> puzzles;
        int checkpoint = 0;
        std::vector<std::string> popups;
    };
    Owed OwedFor(int passedLevels);

    /// The hints that the calendar has handed out so far this week.
    int DailyHintsGiven();

    RouteParameters LevelParameters(const std::string& puzzleId, int levelNumber);
    PuzzleLevelProgress SavedLevel(const std::string& puzzleId, int levelNumber = 1);
    int HintBalance();

private:
    std::string_view BoardModule();
    void StepUntilInLobby();
};

}  // namespace quillon
