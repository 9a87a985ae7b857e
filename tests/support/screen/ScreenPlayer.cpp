/*
 * Plays the game from outside, seeing just the node tree and window list that the driver reports,
 * and acting through pointer, clock and focus commands. Each call of PlayOn looks until it finds
 * one thing to do: win the open level, answer a popup, or act in the lobby. WinLevel matches the
 * visible board with a known solution and drags pieces to their places one by one. Windows, which
 * each look calls, also notes newly opened windows and finished levels in the record. A Screen is
 * a snapshot, and node pointers taken from it last as long as it does.
 */
#include "tests/support/screen/ScreenPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace quillon {
namespace {

using Json = nlohmann::json;

constexpr std::string_view GameplayScene = "Gameplay Scene";
constexpr std::string_view TutorialGameplay = "Tutorial gameplay";
constexpr std::string_view LobbyScene = "Lobby Popup";
constexpr std::string_view DailyRewardPopup = "Daily Reward Popup";
constexpr std::string_view NewPuzzlePopup = "Receive New Puzzle Popup";
constexpr std::array Loading{"Lobby Loading Popup", "Level Loading Popup"};
/// The screens under the popups, whose buttons are not answers.
constexpr std::array Screens{"LobbyMainMenu", "GameplayMainPanel", "TutorialMainPanel", "IconContainer"};
/// What a player taps first in a popup, by the button's name.
constexpr std::array Preferred{"Collect", "Claim", "Continue", "Improve", "Accept", "Ok", "Play", "Next", "Close"};
constexpr int Day = 24 * 60 * 60;

/// A pattern of node paths, and a part of every such path that is quicker to look for.
struct PathPattern {
    std::string_view part;
    std::regex pattern;

    bool Matches(const std::string& path, std::smatch& match) const {
        // The plain search spares paths without the part the slower regex. The match points into
        // `path`, so that string must outlive it.
        return path.find(part) != std::string::npos && std::regex_search(path, match, pattern);
    }
    bool Matches(const std::string& path) const {
        std::smatch match;
        return Matches(path, match);
    }
};

// The first group is the shape: "/Poly_[2]_[0_1]/TableCell_(0, 0)" gives "0_1". The end anchor
// keeps out the header's children, such as its Square.
const PathPattern TrayHeader{"/TableCell_(0, 0)",
                             std::regex(R"(/Poly_\[\d+\]_\[([0-9_]+)\](#\d+)?/TableCell_\(0, 0\)$)")};
/// A piece on the field lends its squares to the cells under them.
const PathPattern PlacedHeader{"/TableCell_(0, 0)/Square",
                               std::regex(R"(/Cells/Cell_(\d+)_(\d+)/TableCell_\(0, 0\)/Square$)")};
const PathPattern NumberedCell{"Number", std::regex(R"(/Cells/Cell_(\d+)_(\d+)/Face/(Selected)?Number$)")};
const PathPattern HintBadge{"Badge", std::regex(R"(/HintButton/.*/(TextBadge/|AdBadge$))")};
const PathPattern ColorButton{"/ColorButton", std::regex(R"(/ColorPicker/Scroll/Content/ColorButton(#\d+)?$)")};

/// With `QUILLON_TRACE` set, each command goes to the standard error, for one who wants to see how a run went.
const bool Tracing = std::getenv("QUILLON_TRACE") != nullptr;

Json Parse(std::string_view line, const std::string& reply) {
    if (Tracing && line != "tree") fmt::print(stderr, "{} -> {}\n", line, reply.substr(0, 200));
    // With exceptions off, a bad reply comes back as discarded, so the message can quote it. The
    // check for an object must come before `value`, which throws on other types.
    Json json = Json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error(fmt::format("\"{}\" got a reply that is not JSON: {}", line, reply));
    }
    if (json.value("ok", false) != true) {
        throw std::runtime_error(fmt::format("\"{}\" failed: {}", line, json.value("error", reply)));
    }
    return json;
}

// The driver gives left, top, width and height; the node keeps two corners: [10, 20, 30, 40]
// becomes (10, 20) and (40, 60). Optional fields stay unset when the reply lacks them, and callers
// test for that.
VisibleNode ReadNode(const Json& json) {
    const Json& rect = json.at("rect");
    const Vec2 topLeft(rect.at(0).get<float>(), rect.at(1).get<float>());
    VisibleNode node{.path = json.at("path"),
                     .rect = {topLeft, topLeft + Vec2(rect.at(2).get<float>(), rect.at(3).get<float>())},
                     .components = json.at("components")};
    if (json.contains("text")) node.text = json["text"];
    if (json.contains("sprite")) node.sprite = json["sprite"];
    if (json.contains("color")) node.color = Color::Parse(json["color"].get<std::string>());
    if (json.contains("button")) node.button = json["button"].get<bool>();
    return node;
}

/// The node's own name and that of the top node below its layer.
std::string_view Name(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string_view Root(std::string_view path) {
    // "[Top]/Shop/Ok" becomes "Shop/Ok" here, then "Shop".
    if (path.starts_with('[')) path.remove_prefix(std::min(path.size(), path.find('/') + 1));
    return path.substr(0, path.find('/'));
}

// Matches whole names: "Field/Cells" ends "A/Field/Cells" but not "A/MyField/Cells". The equality
// test comes first, so the index cannot fall below zero.
bool Ends(std::string_view path, std::string_view ending) {
    return path == ending || (path.ends_with(ending) && path[path.size() - ending.size() - 1] == '/');
}

/// The picture that the popup of this button shows, or "" when it shows none.
std::string Announced(const std::vector<VisibleNode>& nodes, const VisibleNode& button) {
    const auto shown = std::ranges::find_if(nodes, [&](const VisibleNode& node) {
        return node.sprite && node.sprite->ends_with("/pixel") && Root(node.path) == Root(button.path);
    });
    return shown == nodes.end() ? std::string() : *shown->sprite;
}

std::string Hex(const Color& color) {
    return color.ToString().substr(0, 7);
}

/// The trays' pieces are drawn smaller than the field's cells; those on the field and in the hand are not.
bool InTray(const VisibleNode& header, float side) {
    // With cells 50 wide, a header narrower than 40 is in the tray.
    return header.rect.Width() < side * 0.8F;
}

}  // namespace

ScreenPlayer::ScreenPlayer(DriveSession& session, const SiteSolutions& solutions, int hintEvery)
    : session_(session), solutions_(solutions), hintEvery_(hintEvery) {}

bool ScreenPlayer::Screen::IsOpen(std::string_view route) const {
    return std::ranges::find(windows, route) != windows.end();
}

const VisibleNode* ScreenPlayer::Screen::Find(std::string_view ending) const {
    // Searches from the back, so the last of several matches wins.
    const auto found = std::ranges::find_if(nodes.rbegin(), nodes.rend(),
                                            [&](const VisibleNode& node) { return Ends(node.path, ending); });
    return found == nodes.rend() ? nullptr : &*found;
}

const VisibleNode* ScreenPlayer::Screen::Pressable(std::string_view ending) const {
    const VisibleNode* node = Find(ending);
    return node && node->button.value_or(false) ? node : nullptr;
}

void ScreenPlayer::Command(const std::string& line) {
    Parse(line, session_.Send(line));
}

void ScreenPlayer::Step(int frames) {
    const std::string line = fmt::format("step {}", frames);
    const Json reply = Parse(line, session_.Send(line));
    // The game's errors are gathered in the record and do not stop the run; a failed command does,
    // through Parse.
    for (const auto& error : reply.at("errors")) record_.errors.push_back(error);
}

std::vector<VisibleNode> ScreenPlayer::Tree() {
    const Json reply = Parse("tree", session_.Send("tree"));
    std::vector<VisibleNode> nodes;
    for (const Json& node : reply.at("nodes")) nodes.push_back(ReadNode(node));
    return nodes;
}

std::vector<std::string> ScreenPlayer::Windows() {
    std::vector<std::string> windows = Parse("windows", session_.Send("windows")).at("windows");
    std::vector<std::string> before = windows_;
    for (const auto& window : windows) {
        if (const auto seen = std::ranges::find(before, window); seen != before.end()) {
            // Each window seen before cancels one entry, so a second copy counts as opened: going
            // from A to A, A, B adds one A and one B.
            before.erase(seen);
        } else {
            ++record_.opened[window];
        }
    }
    windows_ = windows;
    // A won level is finished only when its scene has closed, which any later look may discover.
    if (winInHand_ && std::ranges::find(windows, GameplayScene) == windows.end()) {
        record_.finished.insert(*winInHand_);
        winInHand_.reset();
    }
    return windows;
}

bool ScreenPlayer::InLobbyOrTutorial() {
    const Screen screen{.windows = Windows()};
    return (screen.IsOpen(LobbyScene) || screen.IsOpen(TutorialGameplay)) &&
           std::ranges::none_of(Loading, [&](const char* route) { return screen.IsOpen(route); });
}

void ScreenPlayer::Settle() {
    if (!AnswerPopup(Look())) Step(30);
}

void ScreenPlayer::Tap(const VisibleNode& node) {
    const Vec2 center = node.rect.Center();
    Command(fmt::format("press {} {}", center.x, center.y));
    Step();
    Command("release");
    Step();
}

void ScreenPlayer::Drag(Vec2 from, Vec2 to) {
    Command(fmt::format("press {} {}", from.x, from.y));
    Step();
    for (int part = 1; part <= 8; ++part) {
        const Vec2 at = from + (to - from) * (static_cast<float>(part) / 8);
        Command(fmt::format("move {} {}", at.x, at.y));
        Step();
    }
    Command("release");
    Step(30);
}

ScreenPlayer::Screen ScreenPlayer::Look() {
    Screen screen{.nodes = Tree(), .windows = Windows()};
    return screen;
}

bool ScreenPlayer::PlayOn() {
    // Five minutes of game time, looked at twice a second.
    for (int look = 0; look < 600; ++look) {
        const Screen screen = Look();
        const bool loading = std::ranges::any_of(Loading, [&](const char* route) { return screen.IsOpen(route); });
        const bool inLevel = screen.IsOpen(GameplayScene) || screen.IsOpen(TutorialGameplay);
        // Both the field and the tray must be visible, so that a level still being built is not
        // read too early.
        if (!loading && inLevel && screen.Find("Field/Cells") && screen.Find("Table/Content")) {
            const bool wasWon = std::ranges::none_of(
                screen.nodes, [](const VisibleNode& node) { return NumberedCell.Matches(node.path); });
            if (!wasWon) {
                WinLevel();
                return true;
            }
        }
        if (AnswerPopup(screen)) return true;
        if (!loading && !inLevel && PlayFromLobby(screen)) return true;
        // PlayFromLobby sets this below zero when no page and no day is left, which ends the run.
        if (emptyPages_ < 0) return false;
        Step(30);
    }
    throw std::runtime_error(fmt::format("Nothing to do for five minutes, with {} open", fmt::join(windows_, ", ")));
}

bool ScreenPlayer::AnswerPopup(const Screen& screen) {
    std::vector<const VisibleNode*> buttons;
    for (const VisibleNode& node : screen.nodes) {
        const bool onScreen = std::ranges::find(Screens, Root(node.path)) != Screens.end();
        if (node.button.value_or(false) && !onScreen) buttons.push_back(&node);
    }
    if (buttons.empty()) return false;
    // Names outside the list rank after all that are in it, and ties go to the first in the tree:
    // Claim (1) beats Close (8), which beats an unknown name (9).
    const auto rank = [](const VisibleNode* node) {
        return std::ranges::find(Preferred, Name(node->path)) - Preferred.begin();
    };
    const VisibleNode& chosen = **std::ranges::min_element(buttons, {}, rank);
    if (screen.IsOpen(DailyRewardPopup) && Name(chosen.path) == "Collect") ++record_.days;
    if (screen.IsOpen(NewPuzzlePopup) && Name(chosen.path) == "Collect")
        ++record_.announced[Announced(screen.nodes, chosen)];
    Tap(chosen);
    Step(30);
    return true;
}

bool ScreenPlayer::PlayFromLobby(const Screen& screen) {
    if (!screen.IsOpen(LobbyScene) || !screen.Pressable("Header/Settings")) return false;
    // The day stays due until the icon can be pressed, so a look that comes too early does not
    // lose it.
    if (dayDue_) {
        if (const VisibleNode* icon = screen.Pressable("DailyIcon")) {
            dayDue_ = false;
            Tap(*icon);
            return true;
        }
    }
    for (const char* action : {"Buttons/Play", "Buttons/Brush"}) {
        if (const VisibleNode* button = screen.Pressable(action)) {
            emptyPages_ = 0;
            Tap(*button);
            return true;
        }
    }
    // Without this, a page still loading would count as empty. Returning false makes PlayOn run
    // frames and look again.
    if (screen.Find("Buttons/Loading")) return false;
    // Each page of the carousel is passed over twice, once each way, before nothing counts as left.
    constexpr int Pages = 100;
    const bool forth = emptyPages_ < Pages / 2;
    if (emptyPages_ < Pages) {
        const VisibleNode* turn = screen.Pressable(forth ? "Carousel/Next" : "Carousel/Previous");
        // The first half of the range counts turns forward and the second half turns back; a
        // missing button jumps to the end of its half. Three pages, starting at the first, give 0,
        // 1, 2, 50, 51, 52, 100.
        emptyPages_ = turn ? emptyPages_ + 1 : (forth ? Pages / 2 : Pages);
        if (turn) Tap(*turn);
        Step(30);
        return true;
    }
    if (record_.days < solutions_.WeekLength()) {
        NextDay();
        return true;
    }
    emptyPages_ = -1;
    return false;
}

// Starts the next calendar day and has the lobby searched anew. With a week of 7 days, the
// fifteenth call throws.
void ScreenPlayer::NextDay() {
    // A calendar that lets days go by uncollected would be played for ever.
    if (++daysMoved_ > 2 * solutions_.WeekLength()) {
        throw std::runtime_error(fmt::format("The calendar has offered {} days in {}", record_.days, daysMoved_));
    }
    // As one who leaves the game for a day: the trusted clock follows a wall clock that jumps only when the game
    // comes back to the front, since a clock set ahead under a running game is a cheat.
    Command("focus off");
    Step();
    Command(fmt::format("clock {}", Day));
    Command("focus on");
    emptyPages_ = 0;
    dayDue_ = true;
    Step(60);
}

// Plays the open level to its end. Every turn takes a fresh look, then places a piece, picks a
// colour or waits 15 frames. Placing and picking reset `idle`, so the throw at the end means about
// 240 * 15 = 3600 frames without progress.
void ScreenPlayer::WinLevel() {
    Screen screen = Look();
    const VisibleNode* cells = screen.Find("Field/Cells");
    if (!cells) throw std::runtime_error("A level shows no field");
    // Computed before the loop, because replacing `screen` there ends the life of what `cells`
    // points to.
    const float side = cells->rect.Width() / SiteSolutions::Side;
    const SiteSolutions::Level& level = solutions_.Match(ReadBoard(screen, side));
    const bool ordinary = screen.IsOpen(GameplayScene);
    if (ordinary) inPlay_ = InPlay{.level = level.id};

    drops_.clear();
    int placed = 0;
    int emptyLooks = 0;
    for (int idle = 0; idle < 240; ++idle) {
        screen = Look();
        const bool open = screen.IsOpen(GameplayScene) || screen.IsOpen(TutorialGameplay);
        const bool numbered =
            std::ranges::any_of(screen.nodes, [](const VisibleNode& node) { return NumberedCell.Matches(node.path); });
        if (inPlay_) {
            inPlay_->placed.clear();
            // Rebuilt from the field on every look, so pieces placed in an earlier run are
            // included.
            for (const auto& [_, cell] : ReadBoard(screen, side).placed) inPlay_->placed.insert(cell);
            inPlay_->inHand.reset();
        }
        if (!open || !numbered) {
            inPlay_.reset();
            record_.levels.insert(level.id);
            if (ordinary && screen.IsOpen(GameplayScene)) {
                // The win is kept in hand until Windows sees the scene gone. If it has gone
                // already, the level is finished at once below.
                winInHand_ = level.id;
            } else if (ordinary) {
                record_.finished.insert(level.id);
            }
            return;
        }
        if (PlaceOne(screen, level)) {
            idle = 0;
            emptyLooks = 0;
            if (ordinary && hintEvery_ > 0 && ++placed % hintEvery_ == 0) PressHint(Look());
        } else if (++emptyLooks > 2 && PickColor(screen)) {
            // Reached from the third look in a row without a piece, which gives the tray time to
            // fill.
            idle = 0;
        } else {
            Step(15);
        }
    }
    throw std::runtime_error(fmt::format("Level {} stood still for a minute", level.id));
}

SiteSolutions::Board ScreenPlayer::ReadBoard(const Screen& screen, float side) {
    SiteSolutions::Board board;
    for (const VisibleNode& node : screen.nodes) {
        std::smatch match;
        if (node.text && NumberedCell.Matches(node.path, match)) {
            board.numbers[{std::stoi(match[1]), std::stoi(match[2])}] = *node.text;
        } else if (node.color && PlacedHeader.Matches(node.path, match)) {
            board.placed.emplace_back(Hex(*node.color), SiteSolutions::Cell(std::stoi(match[1]), std::stoi(match[2])));
        } else if (TrayHeader.Matches(node.path, match) && InTray(node, side)) {
            // A held piece is full size and so does not get here; a tray piece without a visible
            // coloured square is left out.
            if (const VisibleNode* square = screen.Find(node.path + "/Square"); square && square->color)
                board.tray.emplace_back(match[1], Hex(*square->color));
        }
    }
    return board;
}

// True means that a drag was made, not that the piece stayed; false means no field or an empty
// tray. A piece that returns to the tray is tried again on a later look, and its place's drop
// count limits the retries.
bool ScreenPlayer::PlaceOne(const Screen& screen, const SiteSolutions::Level& level) {
    const VisibleNode* cells = screen.Find("Field/Cells");
    if (!cells) return false;
    const float side = cells->rect.Width() / SiteSolutions::Side;
    const auto headers = [&](const Screen& seen, bool inTray) {
        std::vector<std::pair<const VisibleNode*, std::string>> found;
        for (const VisibleNode& node : seen.nodes) {
            std::smatch match;
            if (TrayHeader.Matches(node.path, match) && InTray(node, side) == inTray)
                found.emplace_back(&node, match[1]);
        }
        return found;
    };
    const auto tray = headers(screen, true);
    if (tray.empty()) return false;

    const auto& [header, shape] = tray.front();
    const VisibleNode* square = screen.Find(header->path + "/Square");
    if (!square || !square->color) throw std::runtime_error("A piece in the tray shows no colour: " + header->path);
    const auto paint = std::ranges::find(level.palette, Hex(*square->color));
    if (paint == level.palette.end()) {
        throw std::runtime_error(fmt::format("Level {} has no colour {}", level.id, Hex(*square->color)));
    }
    // Solutions number colours from 1: the third palette entry is colour 3.
    const int color = static_cast<int>(paint - level.palette.begin()) + 1;
    // The field shows which places are taken, by this run or by one before it whose level was kept half done.
    const auto placed = ReadBoard(screen, side).placed;
    const auto free = [&](const SiteSolutions::Piece& piece) {
        return piece.color == color && piece.shape == shape &&
               std::ranges::find(placed, piece.place, &std::pair<std::string, SiteSolutions::Cell>::second) ==
                   placed.end();
    };
    // Pieces of equal shape and colour are interchangeable, so the first free place will do.
    const auto found = std::ranges::find_if(level.pieces, free);
    if (found == level.pieces.end()) {
        throw std::runtime_error(fmt::format("No place is left in {} for {} of colour {}", level.id, shape, color));
    }
    const auto slot = static_cast<std::size_t>(found - level.pieces.begin());
    // Three drops on one place are allowed; the fourth throws, so a piece that never stays cannot
    // loop for ever.
    if (++drops_[slot] > 3) {
        throw std::runtime_error(fmt::format("{} of colour {} does not stay in {} at {}, {}", shape, color, level.id,
                                             found->place.first, found->place.second));
    }
    if (inPlay_) inPlay_->inHand = found->place;
    const auto [column, row] = found->place;
    // The centre of the cell: place (2, 3) with a side of 40 lies (100, 140) from the field's
    // corner.
    const Vec2 target = cells->rect.min + Vec2(column + 0.5F, row + 0.5F) * side;

    std::vector<Vec2> lying;
    // Noted before the press, so that full-size pieces that have not moved since can be told from
    // the held one.
    for (const auto& [node, _] : headers(screen, false)) lying.push_back(node->rect.Center());
    Vec2 pointer = header->rect.Center();
    Command(fmt::format("press {} {}", pointer.x, pointer.y));
    Step(2);
    for (int aim = 0; aim < 4; ++aim) {
        const Screen held{.nodes = Tree(), .windows = windows_};
        std::optional<Vec2> at;
        for (const auto& [node, heldShape] : headers(held, false)) {
            const Vec2 center = node->rect.Center();
            const bool moved = std::ranges::none_of(lying, [&](Vec2 still) { return distance(still, center) < 1; });
            if (heldShape == shape && moved && (!at || distance(center, pointer) < distance(*at, pointer))) at = center;
        }
        // No moved header means that nothing was taken; the release below still follows.
        if (!at || distance(*at, target) < 1.5F) break;
        // Shifts the pointer by the header's error, as the piece may hang beside it: header (100,
        // 60), pointer (100, 100) and target (200, 300) give (200, 340). The loop repeats this,
        // since one move may not land within 1.5.
        pointer += target - *at;
        Command(fmt::format("move {} {}", pointer.x, pointer.y));
        Step(2);
    }
    Command("release");
    Step(20);
    return true;
}

void ScreenPlayer::PressHint(const Screen& screen) {
    // The badge shows the count, or offers a video once no hint is left.
    const auto count = [](const Screen& seen) -> std::optional<int> {
        for (const VisibleNode& node : seen.nodes) {
            if (!HintBadge.Matches(node.path)) continue;
            if (node.path.ends_with("/AdBadge")) return 0;
            if (node.text && !node.text->empty() &&
                std::ranges::all_of(*node.text, [](char c) { return c >= '0' && c <= '9'; }))
                return std::stoi(*node.text);
        }
        return std::nullopt;
    };
    const VisibleNode* button = screen.Pressable("HintButton/Hint");
    const std::optional<int> before = count(screen);
    // An unreadable badge counts as no hint, and the offer of a video is not taken up.
    if (!button || before.value_or(0) <= 0) return;
    // Stays set if a command throws in between, which shows that a hint was being used.
    hintInHand_ = true;
    Tap(*button);
    Step(30);
    // The hint counts as spent only when the badge falls by exactly one, as from 3 to 2.
    if (count(Look()) == *before - 1) ++record_.hintsSpent;
    hintInHand_ = false;
}

bool ScreenPlayer::PickColor(const Screen& screen) {
    const VisibleNode* scroll = screen.Find("ColorPicker/Scroll");
    for (const VisibleNode& node : screen.nodes) {
        if (!ColorButton.Matches(node.path) || !node.button.value_or(false)) continue;
        if (!screen.Find(node.path + "/Body/Color/Number")) continue;
        const Vec2 center = node.rect.Center();
        if (scroll && !scroll->rect.Contains(center)) {
            const Vec2 middle = scroll->rect.Center();
            // Drags the list by the button's distance from the middle: with the button at 350 and
            // the middle at 200, the pointer goes from 200 to 50. The tap comes with a later call,
            // once the button is inside.
            Drag(middle, middle - Vec2(center.x - middle.x, 0));
            return true;
        }
        Tap(node);
        Step(15);
        return true;
    }
    return false;
}

}  // namespace quillon
