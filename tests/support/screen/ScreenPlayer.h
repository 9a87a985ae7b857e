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
/// to the calendar's next day (`focus` and `clock`). It never reads the game's models. Whatever it cannot do throws,
/// naming it. Link `test_screen`.
///
///     ScreenPlayer player(session, SiteSolutions(site));
///     while (player.PlayOn()) {}
class ScreenPlayer {
public:
    struct Record {
        /// The levels won, by id.
        std::set<std::string> levels;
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

    ScreenPlayer(DriveSession& session, const SiteSolutions& solutions);

    /// Does the next thing that a player would: wins the level on the board, answers a popup, opens the next
    /// level, or waits for a new day. False once every level is won and every day of the week collected.
    bool PlayOn();
    const Record& Played() const { return record_; }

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
    /// Drags one piece from the tray to its place, or picks the next colour. False when the board has neither.
    bool PlaceOne(const Screen& screen, const SiteSolutions::Level& level, std::set<std::size_t>& tried);
    bool PickColor(const Screen& screen);
    void NextDay();

    DriveSession& session_;
    const SiteSolutions& solutions_;
    Record record_;
    std::vector<std::string> windows_;
    /// The lobby's carousel pages that offer nothing to play, in a row.
    int emptyPages_ = 0;
    bool dayDue_ = false;
    int daysMoved_ = 0;
};

}  // namespace quillon
