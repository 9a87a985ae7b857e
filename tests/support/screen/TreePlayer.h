#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/screen/DriveSession.h"
#include "tests/support/screen/ScreenPlayer.h"

namespace quillon {

/// Plays the game that a session drives as a player who sees only the screen's nodes and uses only the pointer, and
/// knows no solution: it answers the consent, collects what popups offer, starts the next level from the lobby, fills
/// a board by trying each piece on the free cells of its number until the board takes it, and uses hints. Its steps
/// go through `screen`, which keeps their errors. Link `test_screen`.
class TreePlayer {
public:
    enum class Did { Wait, Tap, Play, Drag, Place, Hint };

    /// `useHints`: presses the hint button now and then in an ordinary level while it shows a count.
    TreePlayer(DriveSession& session, ScreenPlayer& screen, bool useHints)
        : session_(session), screen_(screen), useHints_(useHints) {}

    /// Does the next thing, and answers what.
    Did Act();

    /// Whether the lobby or the tutorial's level is open and nothing covers it while it loads.
    bool InLobbyOrTutorial();

    /// Ordinary levels seen won: the last piece placed, and then the level's screen closed.
    int LevelsWon() const { return levelsWon_; }
    /// Hints that it saw spent: the count on the button went down by one after its press.
    int HintsSpent() const { return hintsSpent_; }
    /// Whether the last action may have been cut short in a way the counts above don't show yet: a hint pressed
    /// but not yet seen spent, or a level's last piece placed before the level has closed.
    bool HintInHand() const { return hintInHand_; }
    bool WinInHand() const { return solved_; }

private:
    struct Piece {
        std::string path;
        int color = 0;
        /// Offsets from the piece's first cell, in cells, right and up.
        std::map<std::pair<int, int>, Rect> cells;
    };
    struct Board {
        /// The number on each free cell of the field, by column and row from the top left.
        std::map<std::pair<int, int>, std::pair<int, Rect>> freeCells;
        std::vector<Piece> tray;
        std::optional<VisibleNode> hint;
        std::optional<int> hintCount;
    };

    void Command(const std::string& line);
    void Pointer(std::string_view what, Vec2 pixel);
    static Board Read(const std::vector<VisibleNode>& tree);
    static bool InLevel(const std::vector<std::string>& windows);
    Did PlayBoard(const std::vector<VisibleNode>& tree, bool ordinary);
    Did PressHint(const Board& board, bool ordinary);
    Did PickColor(const std::vector<VisibleNode>& tree);
    /// Places where every cell of the piece lies on a free cell of its number, by the cell under its first.
    static std::vector<std::pair<int, int>> Fits(const Board& board, const Piece& piece);

    DriveSession& session_;
    ScreenPlayer& screen_;
    bool useHints_;
    int levelsWon_ = 0;
    int hintsSpent_ = 0;
    bool hintInHand_ = false;
    bool solved_ = false;
    bool wasInLevel_ = false;
    /// The tray piece to take next, counted round.
    std::size_t turn_ = 0;
    std::size_t colorTurn_ = 0;
    int failuresInRow_ = 0;
    int moves_ = 0;
    /// A piece's shape and the place under its first cell.
    using Place = std::pair<std::string, std::pair<int, int>>;
    struct Try {
        Place place;
        std::size_t freeCells = 0;
    };
    /// The drop of the last move, judged at the next.
    std::optional<Try> tried_;
    std::optional<Vec2> grip_;
    std::set<Place> refused_;
};

}  // namespace quillon
