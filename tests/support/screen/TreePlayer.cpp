/*
 * Plays by looking afresh at the windows and visible nodes on every call of Act, which then does
 * one thing: answers an offer, makes a move on the board, starts a level or waits. A drop's
 * outcome is not known when the piece is released; PlayBoard stores it in tried_ and judges it on
 * a later call by the number of free cells. Refused places and the count of failures steer the
 * following moves, and a hint is the way out when too many fail. A win likewise takes two looks:
 * the board without free cells, then the level's window gone. Act must therefore be called again
 * and again for the counts to catch up.
 */
#include "tests/support/screen/TreePlayer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace quillon {
namespace {

// Window paths, matched whole by Has. While one of the two loading windows is open, InLevel does
// not treat a board as in play.
constexpr auto Lobby = "Lobby Popup";
constexpr auto Level = "Gameplay Scene";
constexpr auto Tutorial = "Tutorial gameplay";
constexpr auto Curtain = "Level Loading Popup";
constexpr auto StartUp = "Lobby Loading Popup";

/// What the popups offer, in the order a player would take it.
constexpr const char* Offers[] = {"Content/Accept", "Footer/Collect", "Controls/Collect",
                                  "Collect",        "Improve",        "Continue"};

bool Has(const std::vector<std::string>& windows, std::string_view path) {
    return std::ranges::count(windows, path) > 0;
}

/// Two whole numbers that open `text`, split by `between` and followed by `end`, such as "3_11/" or "0, -2)".
std::optional<std::pair<int, int>> ParsePair(std::string_view text, char between, char end) {
    // For "0, -2)" split by ',' and ended by ')', the parts are "0" and " -2"; strtol skips the
    // blank, which gives (0, -2). An empty part needs its own check, since strtol also stops at
    // the terminator there.
    const auto split = text.find(between);
    const auto last = text.find(end);
    if (split == std::string_view::npos || last == std::string_view::npos || last < split) return std::nullopt;
    const std::string first(text.substr(0, split));
    const std::string second(text.substr(split + 1, last - split - 1));
    char* rest = nullptr;
    const long x = std::strtol(first.c_str(), &rest, 10);
    if (*rest != '\0' || first.empty()) return std::nullopt;
    const long y = std::strtol(second.c_str(), &rest, 10);
    if (*rest != '\0' || second.empty()) return std::nullopt;
    return std::pair(static_cast<int>(x), static_cast<int>(y));
}

/// The topmost node whose path is `name` or ends with "/" and `name`.
std::optional<VisibleNode> Find(const std::vector<VisibleNode>& tree, std::string_view name) {
    // The slash makes the match start at a whole path segment, so "Collect" does not match a node
    // called "AutoCollect".
    const std::string ending = "/" + std::string(name);
    std::optional<VisibleNode> topmost;
    for (const auto& node : tree) {
        // The search goes on after a match, as the last one in the tree counts as the topmost.
        if (node.path == name || node.path.ends_with(ending)) topmost = node;
    }
    return topmost;
}

// False as well for a node that was not found or that is no button.
bool CanPress(const std::optional<VisibleNode>& node) {
    return node && node->button.value_or(false);
}

}  // namespace

void TreePlayer::Command(const std::string& line) {
    const std::string reply = session_.Send(line);
    if (!reply.starts_with(R"({"ok":true)")) throw std::runtime_error(fmt::format("\"{}\" failed: {}", line, reply));
}

void TreePlayer::Pointer(std::string_view what, Vec2 pixel) {
    Command(fmt::format("{} {} {}", what, pixel.x, pixel.y));
}

TreePlayer::Did TreePlayer::Act() {
    const auto windows = screen_.Windows();
    // The win counts only once the level's window has gone, and solved_ is cleared so that it
    // counts once. The tutorial has another window and never gets here.
    if (wasInLevel_ && !Has(windows, Level)) {
        if (solved_) ++levelsWon_;
        solved_ = false;
    }
    // A pending drop and the measured grip belong to one board, so neither may be carried over to
    // the next.
    if (!InLevel(windows)) {
        tried_.reset();
        grip_.reset();
    }
    wasInLevel_ = Has(windows, Level);

    const auto tree = screen_.Tree();
    // Offers come before the board and the lobby, so that a popup lying over either is answered
    // first. A pending drop stays in tried_ meanwhile.
    for (const char* offer : Offers) {
        if (const auto node = Find(tree, offer); CanPress(node)) {
            screen_.Tap(*node);
            return Did::Tap;
        }
    }
    if (InLevel(windows)) return PlayBoard(tree, !Has(windows, Tutorial));
    if (Has(windows, Lobby) && !Has(windows, Curtain)) {
        if (const auto play = Find(tree, "Play"); CanPress(play)) {
            screen_.Tap(*play);
            return Did::Play;
        }
    }
    screen_.Step(30);
    return Did::Wait;
}

bool TreePlayer::InLobbyOrTutorial() {
    const auto windows = screen_.Windows();
    return (Has(windows, Lobby) || Has(windows, Tutorial)) && !Has(windows, StartUp) && !Has(windows, Curtain);
}

bool TreePlayer::InLevel(const std::vector<std::string>& windows) {
    return (Has(windows, Level) || Has(windows, Tutorial)) && !Has(windows, Curtain) && !Has(windows, StartUp);
}

TreePlayer::Board TreePlayer::Read(const std::vector<VisibleNode>& tree) {
    Board board;
    for (const auto& node : tree) {
        const std::string_view path = node.path;
        if (const auto cell = path.find("/Cells/Cell_"); cell != std::string_view::npos && node.text) {
            // The prefix is 12 characters long, which leaves text such as "3_11/Face/Number" to
            // parse as column 3, row 11. Only cells that show a number are recorded, so a covered
            // cell is simply absent from the map.
            const auto place = ParsePair(path.substr(cell + 12), '_', '/');
            if (place && (path.ends_with("/Face/Number") || path.ends_with("/Face/SelectedNumber")))
                board.freeCells[*place] = {std::stoi(*node.text), node.rect};
        } else if (const auto piece = path.find("/Table/Content/Poly_["); piece != std::string_view::npos) {
            const auto square = path.find("/TableCell_(", piece);
            // Takes the square's own node and skips its children, whose rectangles may differ.
            if (square == std::string_view::npos || path.find('/', square + 1) != std::string_view::npos) continue;
            const auto offset = ParsePair(path.substr(square + 12), ',', ')');
            if (!offset) continue;
            const std::string piecePath(path.substr(0, square));
            // Each square is a node of its own; squares that share the path before "/TableCell_("
            // make up one piece. The colour number starts 21 characters into the match, right
            // after the bracket.
            auto found = std::ranges::find(board.tray, piecePath, &Piece::path);
            if (found == board.tray.end()) {
                board.tray.push_back({.path = piecePath, .color = std::atoi(piecePath.c_str() + piece + 21)});
                found = board.tray.end() - 1;
            }
            found->cells[*offset] = node.rect;
        } else if (path.ends_with("HintButton/Hint")) {
            board.hint = node;
        } else if (path.find("/HintButton/") != std::string_view::npos &&
                   path.find("TextBadge") != std::string_view::npos && node.text && !node.text->empty() &&
                   std::ranges::all_of(*node.text, [](char c) { return c >= '0' && c <= '9'; })) {
            // Stays empty unless the badge shows digits only, which callers treat as no hints to
            // spend in an ordinary level.
            board.hintCount = std::stoi(*node.text);
        }
    }
    return board;
}

std::vector<std::pair<int, int>> TreePlayer::Fits(const Board& board, const Piece& piece) {
    std::vector<std::pair<int, int>> fits;
    for (const auto& [place, free] : board.freeCells) {
        // With the place (4, 7), the offset (1, -2) falls on column 5, row 7 + 2 = 9. Cells off
        // the board and cells already covered are both missing from freeCells, so one lookup rules
        // them out.
        const bool fits_here = std::ranges::all_of(piece.cells, [&](const auto& offset) {
            // Offsets count up, rows count down.
            const auto cell =
                board.freeCells.find({place.first + offset.first.first, place.second - offset.first.second});
            return cell != board.freeCells.end() && cell->second.first == piece.color;
        });
        if (fits_here) fits.push_back(place);
    }
    return fits;
}

TreePlayer::Did TreePlayer::PlayBoard(const std::vector<VisibleNode>& tree, bool ordinary) {
    const Board board = Read(tree);
    // The last drop is judged by what the board shows now.
    if (tried_) {
        // Fewer free cells than before the drop mean that the board took the piece. The refusals
        // are then forgotten, so those places may be tried again on the changed board.
        if (board.freeCells.size() < tried_->freeCells) {
            failuresInRow_ = 0;
            refused_.clear();
            if (ordinary && board.freeCells.empty()) solved_ = true;
        } else {
            refused_.insert(tried_->place);
            ++failuresInRow_;
            // The grip is measured anew after a refusal, so that a bad measurement cannot spoil
            // every later drop.
            grip_.reset();
        }
        tried_.reset();
    }
    if (board.tray.empty() || board.tray.front().cells.empty()) return PickColor(tree);
    ++moves_;
    // With three pieces in the tray, the seventh failure in a row makes it stuck. A stuck player
    // presses the hint even without useHints_; otherwise hints fall on moves 4, 13, 22 and so on.
    // An ordinary level must also show a count above 0.
    const bool stuck = failuresInRow_ > 2 * static_cast<int>(board.tray.size());
    if ((stuck || (useHints_ && ordinary && moves_ % 9 == 4)) && CanPress(board.hint) &&
        (!ordinary || board.hintCount.value_or(0) > 0))
        return PressHint(board, ordinary);

    // The next piece round the tray that has a place to try.
    const Piece* found = nullptr;
    std::vector<std::pair<int, int>> fits;
    std::string shape;
    // Goes round the tray at most once, and turn_ carries on from call to call so that each piece
    // gets its turn.
    for (std::size_t tries = 0; tries < board.tray.size() && fits.empty(); ++tries) {
        found = &board.tray[turn_++ % board.tray.size()];
        shape = found->path.substr(found->path.rfind("/Poly_"));
        // The part from '#' on is cut off, so pieces that differ only there share their refused
        // places.
        shape = shape.substr(0, shape.find('#'));
        std::ranges::copy_if(Fits(board, *found), std::back_inserter(fits),
                             [&](const auto& place) { return !refused_.contains({shape, place}); });
    }
    if (fits.empty()) {
        // Counted as a failure, so that a board with nothing left to try ends up stuck and asks
        // for a hint.
        ++failuresInRow_;
        screen_.Step(30);
        return Did::Wait;
    }
    const Piece& chosen = *found;
    // The square to hold the piece by: the one at offset (0, 0), or else the first in the map's
    // order.
    const auto header = chosen.cells.contains({0, 0}) ? chosen.cells.find({0, 0}) : chosen.cells.begin();

    const Vec2 start = header->second.Center();
    Pointer("press", start);
    screen_.Step(2);
    const Vec2 lifted = start - Vec2(0, 20);
    Pointer("move", lifted);
    screen_.Step(3);
    if (!grip_) {
        // The piece rides above the pointer, by as much for every piece of the level.
        const Board taken = Read(screen_.Tree());
        const auto held = std::ranges::find(taken.tray, chosen.path, &Piece::path);
        // The piece was not seen in hand, so it is let go. No try is recorded, and the place is
        // not refused.
        if (held == taken.tray.end() || !held->cells.contains(header->first)) {
            Command("release");
            screen_.Step(30);
            ++failuresInRow_;
            return Did::Drag;
        }
        // If the pointer is at (100, 500) and the square's centre at (100, 430), the grip is (0,
        // -70). To bring the square to (200, 300), the pointer must then end at (200, 370).
        grip_ = held->cells.at(header->first).Center() - lifted;
    }

    const std::pair first = header->first;
    // Fits gives the cell under offset (0, 0), so the held square's own offset is added. Fits has
    // already found that cell free, so at() succeeds.
    const auto& place = board.freeCells.at({fits.front().first + first.first, fits.front().second - first.second});
    const Vec2 end = place.second.Center() - *grip_;
    // Moves in six parts with a frame after each, so the game sees a drag and not one jump.
    for (int part = 1; part <= 6; ++part) {
        Pointer("move", lifted + (end - lifted) * (static_cast<float>(part) / 6));
        screen_.Step();
    }
    screen_.Step(3);
    // Keeps the number of free cells from before the release, as the next look compares against
    // it.
    tried_ = Try{{shape, fits.front()}, board.freeCells.size()};
    Command("release");
    screen_.Step(40);
    return Did::Place;
}

TreePlayer::Did TreePlayer::PickColor(const std::vector<VisibleNode>& tree) {
    // An ordinary level may wait for the player to choose the next colour.
    std::vector<const VisibleNode*> colors;
    for (const auto& node : tree) {
        const auto button = node.path.rfind("/ColorButton");
        // Accepts only the button node itself, not nodes below it.
        if (button != std::string::npos && node.path.find('/', button + 1) == std::string::npos &&
            node.button.value_or(false))
            colors.push_back(&node);
    }
    if (colors.empty()) {
        screen_.Step(20);
        return Did::Wait;
    }
    // The turn is kept between calls, so a colour that brings no pieces is followed by the next
    // one.
    screen_.Tap(*colors[colorTurn_++ % colors.size()]);
    screen_.Step(30);
    return Did::Tap;
}

TreePlayer::Did TreePlayer::PressHint(const Board& board, bool ordinary) {
    const bool counted = ordinary && board.hintCount;
    // Stays set if a step below throws, which tells the caller that the hint may have been spent
    // unseen.
    hintInHand_ = counted;
    screen_.Tap(*board.hint);
    screen_.Step(30);
    // The count starts again, so being stuck does not press the hint on every move.
    failuresInRow_ = 0;
    if (counted) {
        const auto count = Read(screen_.Tree()).hintCount;
        // Only a drop by exactly one counts as spent; an unchanged or unreadable badge does not.
        if (count && *count == *board.hintCount - 1) ++hintsSpent_;
        hintInHand_ = false;
    }
    return Did::Hint;
}

}  // namespace quillon
