#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/ranges.h>

#include "engine/core/Random.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/LongRun.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using enum PolyominoGamePosition;

/// Lines that the game logs as errors, by its own rules, when a request fails: each reports the failure and play goes
/// on. They are allowed only while the network is down and for a little while after it came back.
constexpr std::array NetworkErrors{
    // The sign-in tries again every two seconds, and says so.
    "Number of login attempts: ",
    "Login error: ",
    "Will retry auth in ",
    "Error: Maximum login attempts reached (",
    "Error when trying to get title data. Retrying...",
    // The profile's reads and writes.
    "Error while working with user profile: ",
    // The inventory keeps its balances and its queue.
    "Error while working with inventory: ",
    // The trusted clock falls back on the device's.
    "Error while time syncing...had to take time utc now",
    "Error while loading configs.",
    // Each content operation reports its own failure, and a puzzle card whose pictures failed gives up its spawn.
    " could not be downloaded: ",
    "has no picture for each of its levels",
};

bool IsNetworkError(std::string_view line) {
    return std::ranges::any_of(
        NetworkErrors, [line](std::string_view allowed) { return line.find(allowed) != std::string_view::npos; });
}

/// A tap on a tab whose window is open asks the navigation for it again, which skips it and says so.
constexpr std::string_view AlreadyOpen = "already was opened! New spawning skipped.";

/// What the player does next, with how often.
enum class Input { TapButton, PlacePiece, DragPiece, TapAnywhere, DragAnywhere, Back, Focus, Clock, Network, Wait };
constexpr std::array<std::pair<Input, int>, 10> Weights{{{Input::TapButton, 36},
                                                         {Input::PlacePiece, 16},
                                                         {Input::DragPiece, 8},
                                                         {Input::TapAnywhere, 8},
                                                         {Input::DragAnywhere, 4},
                                                         {Input::Back, 8},
                                                         {Input::Focus, 4},
                                                         {Input::Clock, 6},
                                                         {Input::Network, 5},
                                                         {Input::Wait, 5}}};

/// A seeded stream of taps, drags, back keys, focus changes, clock jumps and network drops, with frames between
/// them. The game is started again whenever it quits. The sanitizers judge the crashes and leaks; the test judges the
/// logged errors, screens with no way on, and the hint button after the clock was set back.
class MistreatedTest : public PlayJourney {
protected:
    static constexpr Seconds StuckTime = 60s;
    static constexpr Seconds HintAnswerTime = 5s;
    /// The level's entry, and a load of the inventory.
    static constexpr Seconds HintRefusalTime = 10s;
    static constexpr Seconds NetworkErrorTime = 10s;

    MistreatedTest() {
        // A link that the game opens for real would run this opener, which leaves a mark.
        opener_ << "#!/bin/sh\necho \"$@\" >> '" << openedMark_.string() << "'\n";
        opener_.close();
        std::filesystem::permissions(openerFolder_ / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        setenv("PATH", (openerFolder_.Path().string() + ":" + savedPath_).c_str(), 1);
    }

    ~MistreatedTest() override { setenv("PATH", savedPath_.c_str(), 1); }

    void Run(int inputs) {
        Launch();
        for (int input = 0; input < inputs; ++input) {
            current_ = input;
            ++inputsDone_;
            tree_.reset();
            Do(Pick());
            Step(chance_.Range(1, 30));
            Watch();
            if (HasFailure()) return;
            if (input % 10'000 == 9'999) std::cout << fmt::format("{} inputs, {} restarts\n", input + 1, restarts_);
        }
        // What a network that was down still reports comes in before the fixture's last look at the log.
        networkUp_ = true;
        driver->SetNetworkUp(true);
        Step(600);
        Watch();
        NoteLevels();
    }

    void Do(Input input) {
        switch (input) {
            case Input::TapButton: return TapAButton();
            case Input::PlacePiece: return PlaceAPiece();
            case Input::DragPiece: return DragAPiece();
            case Input::TapAnywhere: return TapAt(Anywhere());
            case Input::DragAnywhere: return Drag(Anywhere(), Anywhere());
            case Input::Back: return driver->HoldBackKey(chance_.Range(1, 3));
            case Input::Focus:
                driver->SetFocus(false);
                Step(chance_.Range(1, 300));
                return driver->SetFocus(true);
            case Input::Clock: return JumpClock();
            case Input::Network:
                networkUp_ = !networkUp_;
                if (!networkUp_) networkDownSeen_ = frames_;
                return driver->SetNetworkUp(networkUp_);
            case Input::Wait: return Step(chance_.Range(1, 600));
        }
    }

    Input Pick() {
        int total = 0;
        for (const auto& [input, weight] : Weights) total += weight;
        int roll = chance_.Range(0, total);
        for (const auto& [input, weight] : Weights) {
            if (roll < weight) return input;
            roll -= weight;
        }
        return Input::Wait;
    }

    /// Between 1 s and about ten days, forward or back.
    void JumpClock() {
        const double seconds = std::pow(10.0, chance_.Value() * 6);
        const bool back = chance_.Value() < 0.5;
        driver->MoveClock(Seconds(back ? -seconds : seconds));
        if (back) clockSetBack_ = true;
    }

    Vec2 Anywhere() { return {static_cast<float>(chance_.Range(0, 540)), static_cast<float>(chance_.Range(0, 960))}; }

    void TapAt(Vec2 pixel) {
        driver->Press(pixel);
        Step(chance_.Range(1, 4));
        driver->Release();
    }

    void Drag(Vec2 from, Vec2 to) {
        driver->Press(from);
        Step();
        const int moves = chance_.Range(2, 8);
        for (int move = 1; move <= moves; ++move) {
            driver->Move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
            Step();
        }
        driver->Release();
    }

    void TapAButton() {
        std::vector<Rect> buttons;
        for (const auto& node : Tree()) {
            if (node.button == true) buttons.push_back(node.rect);
        }
        if (!buttons.empty()) TapAt(buttons[chance_.Range(0, static_cast<int>(buttons.size()))].Center());
    }

    /// From a piece in the tray to a cell of the grid, as the tree shows them.
    void DragAPiece() {
        std::vector<Rect> pieces;
        std::vector<Rect> cells;
        for (const auto& node : Tree()) {
            if (node.path.find("/Table/Content/Poly_") != std::string::npos && node.path.ends_with("/Square"))
                pieces.push_back(node.rect);
            if (node.path.find("/Field/Cells/Cell_") != std::string::npos && node.path.ends_with("/Face"))
                cells.push_back(node.rect);
        }
        if (pieces.empty() || cells.empty()) return;
        Drag(pieces[chance_.Range(0, static_cast<int>(pieces.size()))].Center(),
             cells[chance_.Range(0, static_cast<int>(cells.size()))].Center());
    }

    /// As one who knows the solution, so that levels are won now and then. The places of a shape may all be taken
    /// by wrong pieces, and a piece in hand may be dropped by the game meanwhile: then it goes where it may.
    void PlaceAPiece() {
        if (!IsPlaying()) return;
        BoardPlayer player = Player();
        const Polies waiting = player.Pieces(Table);
        if (waiting.empty()) return;
        try {
            if (player.Take(*waiting[chance_.Range(0, static_cast<int>(waiting.size()))]) && IsPlaying())
                player.CarryTo(*player.FreePlaceFor(*player.Held()));
        } catch (const DeadHandleError&) {
            // The game has let go of it.
            return driver->Release();
        } catch (const std::runtime_error& error) {
            if (std::string_view(error.what()).find("No place is free") == std::string_view::npos) throw;
        }
        if (IsPlaying()) player.Release();
        driver->Release();
    }

    bool IsInLevel() { return IsOpen(NavigationRoutes::GameplayScene) || IsOpen(NavigationRoutes::TutorialGameplay); }

    bool IsPlaying() {
        return IsInLevel() && !IsOpen(NavigationRoutes::LevelLoadingPopup) &&
               Board<GameStateModel>().State.Value() == GameState::Playing;
    }

    void Watch() {
        if (driver->IsQuitting()) {
            NoteLevels();
            Launch();
            tree_.reset();
            ++restarts_;
            networkUp_ = true;
            return;
        }
        TakeErrors();
        CheckForAWayOn();
        if (clockSetBack_) CheckTheHint();
    }

    void TakeErrors() {
        if (!networkUp_) networkDownSeen_ = frames_;
        for (const std::string& line : errors.Take()) {
            if (line.find(AlreadyOpen) != std::string::npos) {
                ++allowedErrors_[std::string(AlreadyOpen)];
            } else if (IsNetworkError(line) && (frames_ - networkDownSeen_) * HeadlessLoop::Frame < NetworkErrorTime) {
                ++allowedErrors_[std::string(*std::ranges::find_if(
                    NetworkErrors, [&](std::string_view allowed) { return line.find(allowed) != std::string::npos; }))];
            } else {
                ADD_FAILURE() << "At input " << current_ << ", with " << fmt::format("{}", fmt::join(Windows(), ", "))
                              << " open: " << line;
            }
        }
        for (const std::string& line : warnings_.Take())
            urlsLogged_ += line.find("The driver does not open") != std::string::npos ? 1 : 0;
    }

    std::vector<std::string> Windows() { return driver->Windows(); }

    /// The tree is slow to read, so an input reads it once at most, and the watch once a second.
    const std::vector<VisibleNode>& Tree() {
        if (!tree_) tree_ = driver->Tree();
        return *tree_;
    }

    bool AnyButton() {
        return std::ranges::any_of(Tree(), [](const VisibleNode& node) { return node.button == true; });
    }

    /// A minute of game time in which no button can be pressed ends with the back key, which must change something.
    void CheckForAWayOn() {
        const int frame = frames_;
        if (frame - wayOnChecked_ < 60 && !tree_) return;
        wayOnChecked_ = frame;
        if (AnyButton()) {
            wayOnSeen_ = frame;
            return;
        }
        if ((frame - wayOnSeen_) * HeadlessLoop::Frame < StuckTime) return;
        const auto before = Windows();
        driver->HoldBackKey();
        Step(30);
        tree_.reset();
        if (driver->IsQuitting() || Windows() != before || AnyButton()) {
            wayOnSeen_ = frames_;
            return;
        }
        Screenshot(fmt::format("no-way-on-{}", current_));
        FAIL() << "At input " << current_ << " no button could be pressed for a minute and the back key changed "
               << "nothing, with " << fmt::format("{}", fmt::join(before, ", "))
               << " open; see the screenshot no-way-on-" << current_;
    }

    /// In the next level that takes a hint, the hint button takes a tap soon, and gives a hint or says why not in
    /// time: the balance that it shows waits for a load of the inventory, which waits 5 s at most.
    void CheckTheHint() {
        const auto windows = Windows();
        if (!IsPlaying() || windows.empty() || windows.back() != NavigationRoutes::GameplayScene.Path) {
            hintRefusedSince_.reset();
            return;
        }
        auto& state = Board<GameStateModel>();
        auto& hints = Board<HintModel>();
        const int color = state.ColorIndex.Value();
        const auto button = Find("BottomPanel/HintButton/Hint");
        if (state.isMovingPoly || Board<GameTableModel>().IsAllPoliesPlaced(color) ||
            !hints.CanUseHintForColor(color) || !button) {
            hintRefusedSince_.reset();
            return;
        }
        if (button->button != true) {
            if (!hintRefusedSince_) hintRefusedSince_ = frames_;
            if ((frames_ - *hintRefusedSince_) * HeadlessLoop::Frame > HintRefusalTime)
                FailTheHint("the hint button took no tap for 10 s", color);
            return;
        }
        hintRefusedSince_.reset();

        const int used = hints.UsedHintCount();
        JourneyTest::Tap(button->rect.Center());
        const auto answered = [&](int frame) {
            return !IsPlaying() || hints.UsedHintCount() > used || Windows() != windows ||
                   (frame % 10 == 0 && Find("HintButton/Tooltip"));
        };
        for (int frame = 0; !answered(frame); ++frame) {
            if (frame * HeadlessLoop::Frame > HintAnswerTime)
                return FailTheHint("a tap on the hint button was not answered in 5 s", color);
            Step();
        }
        clockSetBack_ = false;
        ++hintChecks_;
    }

    void FailTheHint(std::string_view what, int color) {
        Screenshot(fmt::format("hint-{}", current_));
        const auto badge = Find("HintButton/Hint/Face/TextBadge/Label");
        FAIL() << "At input " << current_ << ", after the clock was set back, " << what << "; see the screenshot hint-"
               << current_ << ". Its badge says " << (badge ? badge->text.value_or("") : "nothing") << ", "
               << Board<HintModel>().UsedHintCount() << " hints were used on colour " << color
               << ", and the windows are " << fmt::format("{}", fmt::join(Windows(), ", "));
    }

    void NoteLevels() {
        if (const auto profile = Get<IUserProfile>(); profile->Inited())
            levelsWon_ = std::max(levelsWon_, profile->GetGenericData().generalAnalyticData.levelsCompletedCount);
    }

    void Step(int frames = 1) {
        frames_ += frames;
        driver->Step(frames);
    }

    Random chance_{static_cast<std::uint64_t>(LongRun("INPUT_SEED", 13))};
    log::Capture warnings_{log::Level::Warning};
    TempDir openerFolder_;
    std::filesystem::path openedMark_ = openerFolder_ / "opened";
    std::ofstream opener_{openerFolder_ / "xdg-open"};
    std::string savedPath_;

    int current_ = 0;
    int frames_ = 0;
    int wayOnSeen_ = 0;
    int wayOnChecked_ = 0;
    std::optional<std::vector<VisibleNode>> tree_;
    bool networkUp_ = true;
    bool clockSetBack_ = false;
    std::optional<int> hintRefusedSince_;

    int inputsDone_ = 0;
    int restarts_ = 0;
    int levelsWon_ = 0;
    int hintChecks_ = 0;
    int networkDownSeen_ = -1'000'000;
    std::map<std::string, int> allowedErrors_;
    int urlsLogged_ = 0;
};

TEST_F(MistreatedTest, RandomInputsFindNoCrashNoDeadEndAndAHintButtonThatAnswers) {
    const int inputs = LongRun("INPUTS", 1500);
    const auto start = std::chrono::steady_clock::now();
    Run(inputs);
    const auto minutes = std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - start);

    EXPECT_FALSE(std::filesystem::exists(openedMark_)) << "a link was opened";
    std::cout << fmt::format(
        "{} inputs in {:.1f} minutes and {:.0f} minutes of game time: {} restarts, {} levels won, {} hint checks "
        "after the clock was set back, {} links logged and none opened; errors allowed: {}\n",
        inputsDone_, minutes.count(), frames_ * HeadlessLoop::Frame.count() / 60, restarts_, levelsWon_, hintChecks_,
        urlsLogged_, allowedErrors_);
}

}  // namespace
}  // namespace quillon
