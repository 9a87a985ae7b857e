#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/VisibleNodes.h"
#include "tests/support/screen/DriveSession.h"
#include "tests/support/screen/SiteSolutions.h"

namespace quillon {

/// Plays the whole game as a person who knows every level's solution but sees only the screen: it reads the
/// visible nodes and the open windows, drags and taps with the pointer, and leaves the game for a day to come back
/// to the calendar's next day (`focus` and `clock`). It never reads the game's models, so it can pick up a level that
/// was left half done. Whatever it cannot do throws, naming it. Link `test_screen`.
///
///     ScreenPlayer player(session, SiteSolutions(site));
///     while (player.PlayOn()) {}
class ScreenPlayer {
public:
    struct Record {
        /// The levels won, by id: their last piece placed.
        std::set<std::string> levels;
        /// The ordinary levels among them whose screen has since closed, which the game keeps as finished.
        std::set<std::string> finished;
        /// Hints seen spent: the count on the button went down by one after its press.
        int hintsSpent = 0;
        /// The calendar's days collected.
        int days = 0;
        /// How often each route has been seen to open, by path. A route that closes and opens again between two
        /// looks counts once.
        std::map<std::string, int> opened;
        /// How often the new-puzzle popup has been collected, by the sprite of the picture that it showed.
        std::map<std::string, int> announced;
        /// The error log lines that the game's frames have reported.
        std::vector<std::string> errors;
    };

    /// `hintEvery`: presses the hint button after every so many pieces placed in an ordinary level, while it shows
    /// a count; 0 for never.
    ScreenPlayer(DriveSession& session, const SiteSolutions& solutions, int hintEvery = 0);

    /// Does the next thing that a player would: wins the level on the board, answers a popup, opens the next
    /// level, or waits for a new day. False once every level is won and every day of the week collected.
    bool PlayOn();
    const Record& Played() const { return record_; }
    /// Whether the lobby or the tutorial's level is open and nothing covers it while it loads.
    bool InLobbyOrTutorial();
    /// Answers a popup if one asks, and else lets half a second go by.
    void Settle();

    /// An ordinary level on the board, not yet won.
    struct InPlay {
        std::string level;
        /// The cells under the headers of the pieces that the field was last seen to hold.
        std::set<SiteSolutions::Cell> placed;
        /// Where a piece is being dragged, or has been dropped since the field was last seen.
        std::optional<SiteSolutions::Cell> inHand;
    };
    const std::optional<InPlay>& LevelInPlay() const { return inPlay_; }

    /// What the last action may have done that `Played` cannot tell yet: a hint pressed whose count has not been
    /// seen to go down, and an ordinary level won whose screen has not closed.
    bool HintInHand() const { return hintInHand_; }
    const std::optional<std::string>& WinInHand() const { return winInHand_; }

    // The commands that it uses, for a test that plays along.
    void Step(int frames = 1);
    std::vector<VisibleNode> Tree();
    std::vector<std::string> Windows();
    void Tap(const VisibleNode& node);

private:
    struct Screen {
        std::vector<VisibleNode> nodes;
        std::vector<std::string> windows;

        bool IsOpen(std::string_view route) const;
        /// The topmost node whose path ends so.
        const VisibleNode* Find(std::string_view ending) const;
        const VisibleNode* Pressable(std::string_view ending) const;
    };

    /// A command whose reply says no more than that it went well.
    void Command(const std::string& line);
    Screen Look();
    void Drag(Vec2 from, Vec2 to);
    /// True if it did something.
    bool AnswerPopup(const Screen& screen);
    bool PlayFromLobby(const Screen& screen);
    void WinLevel();
    /// What the board shows of its level; `side` is the width of a cell.
    static SiteSolutions::Board ReadBoard(const Screen& screen, float side);
    /// Drags one piece from the tray to a place that no piece on the field holds. False when the tray is empty.
    bool PlaceOne(const Screen& screen, const SiteSolutions::Level& level);
    bool PickColor(const Screen& screen);
    void PressHint(const Screen& screen);
    void NextDay();

    DriveSession& session_;
    const SiteSolutions& solutions_;
    int hintEvery_;
    Record record_;
    bool hintInHand_ = false;
    std::optional<std::string> winInHand_;
    std::optional<InPlay> inPlay_;
    /// How often each place of the level on the board has had a piece dropped on it.
    std::map<std::size_t, int> drops_;
    std::vector<std::string> windows_;
    /// The lobby's carousel pages that offer nothing to play, in a row.
    int emptyPages_ = 0;
    bool dayDue_ = false;
    int daysMoved_ = 0;
};

}  // namespace quillon
