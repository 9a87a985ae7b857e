#include <csignal>
#include <random>
#include <thread>

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventoryLocalData.h"
#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"
#include "services/backend/sqlite/BackendStore.h"
#include "tests/support/ChangeTrap.h"
#include "tests/support/LongRun.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/screen/ScreenPlayer.h"

namespace quillon {
namespace {

/// A `quillon-drive` child that is killed during the step that runs a chosen frame: SIGKILL comes a chosen time
/// after the step is asked for, wherever the child then is, in a frame, between two or in the middle of a write. Or
/// it is killed just after a chosen change of its files, or between two commands.
class KilledSession final : public DriveSession {
public:
    /// What every command throws once the child is dead.
    struct Killed {};

    explicit KilledSession(const std::vector<std::string>& arguments) : child_(arguments) {}

    void KillAt(int frame, std::chrono::microseconds delay) { kill_ = {frame, delay}; }
    /// Kills the child just after the aimed change of the watched files from now on, or only records their changes.
    void Trap(const std::vector<std::filesystem::path>& watched, std::optional<FileChange> aim = {}) {
        trap_.emplace(child_.GetProcess().Id(), watched, std::move(aim));
    }
    int Frames() const { return frames_; }
    std::vector<FileChange> Landed() const { return trap_ ? trap_->Landed() : std::vector<FileChange>(); }

    std::string Send(std::string_view line) override {
        if (!alive_) throw Killed{};
        int frames = 0;
        if (line.starts_with("step ")) frames = std::stoi(std::string(line.substr(5)));
        if (kill_ && frames_ + frames >= kill_->first) {
            frames_ += frames;
            alive_ = false;
            child_.GetProcess().WriteLine(line);
            // The moment of a kill is real time by nature: the child runs on meanwhile.
            std::this_thread::sleep_for(kill_->second);
            child_.GetProcess().Signal(SIGKILL);
            child_.Finish();
            throw Killed{};
        }
        frames_ += frames;
        try {
            return child_.Send(line);
        } catch (const std::runtime_error&) {
            if (!trap_ || !trap_->Killed()) throw;
            trap_.reset();
            alive_ = false;
            throw Killed{};
        }
    }
    std::int64_t ResidentBytes() const override { return child_.ResidentBytes(); }

    void Quit() {
        trap_.reset();
        if (alive_) child_.Finish();
        alive_ = false;
    }
    /// Between two commands, once the frames asked for have run and their writes are on disk.
    [[noreturn]] void Kill() {
        child_.GetProcess().Signal(SIGKILL);
        Quit();
        throw Killed{};
    }

private:
    ChildSession child_;
    std::optional<ChangeTrap> trap_;  // After the child, so that it ends first.
    std::optional<std::pair<int, std::chrono::microseconds>> kill_;
    int frames_ = 0;
    bool alive_ = true;
};

/// Where the drive program's build keeps its site.
std::filesystem::path SiteOf(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "share/quillon/site";
}

/// What the player itself has seen, across every run of the game on one data folder.
struct Ledger {
    bool tutorialDone = false;
    int hintsSpent = 0;
    /// Level ids, as the last check found them finished or the player has since seen them finished.
    std::set<std::string> finished;
};

/// What a save says, read by a game started on a copy of it once its lobby's gifts are in.
struct Save {
    bool tutorialDone = false;
    std::set<std::string> finished;
    /// The cells under the placed pieces' headers, of each level kept half done.
    std::map<std::string, std::set<SiteSolutions::Cell>> placed;
    /// As the device counts them, pending changes included, once the lobby's gifts are in.
    int hints = 0;
    /// As the device counts them once start-up has sent its queue, and as the backend does then.
    int syncedHints = 0;
    int backendHints = 0;
    /// What the rules give a save that has come so far, with no hint spent, and in how many grants.
    int hintsOwed = 0;
    int grantsOwed = 0;
    /// Hints that the calendar still owed when that game began, and once its lobby's popups were over.
    int debtAtStart = 0;
    int debt = 0;
    /// Whether the checkpoint's gift was shown by that game, so that a kill had come before its grant was noted.
    bool giftShown = false;
    /// The tutorial's start balance has been queued, which comes just before the tutorial is noted as done.
    bool startGranted = false;
};

struct Figures {
    int kills = 0;
    int restartsReached = 0;
    int killsBeforeTheLobby = 0;
    /// Finished levels looked for in a save, summed over the checks.
    int levelsChecked = 0;
    int hintChecks = 0;
    /// Grants of hints that the checked saves held by the rules, summed over the checks.
    int grantsChecked = 0;
    /// Restarts that found a grant still to make or to note: the calendar's debt, a checkpoint's gift, or the start
    /// balance given while the tutorial is not yet done.
    int grantsOwedAtStart = 0;
    int startsBeforeTheTutorialsEnd = 0;
    /// Pieces on the field of a level in play, looked for in a save.
    int movesChecked = 0;
    int movesInHandLost = 0;
    int hintsInHandLost = 0;
    int winsInHandLost = 0;
};

class KilledTest : public PlayJourney {
protected:
    static constexpr auto Start = std::chrono::sys_days{std::chrono::March / 7 / 2026} + std::chrono::hours(9);

    /// The game's own folder, which only the child writes; checks run on copies, in `dataFolder`.
    TempDir home;
    std::filesystem::path folder = home / "data";
    Seconds played{};

    std::string Now() const {
        return fmt::format(
            "{:%Y-%m-%dT%H:%M:%S}Z",
            std::chrono::floor<std::chrono::seconds>(Start + std::chrono::duration_cast<std::chrono::seconds>(played)));
    }

    Save Read() {
        namespace fs = std::filesystem;
        fs::remove_all(options.dataFolder);
        fs::copy(folder, options.dataFolder, fs::copy_options::recursive);
        options.headless->now = UtcTime(std::chrono::duration_cast<std::chrono::microseconds>(
            (Start + std::chrono::duration_cast<std::chrono::seconds>(played)).time_since_epoch()));
        Launch();
        const auto profile = Get<IUserProfile>();
        StepUntil("the profile", [&] { return profile->Inited(); });
        Save save{.debtAtStart = profile->GetGenericData().dailyRewardProgression.Debt.CollectedHints};
        const Subscription gifts = Get<INavigation>()->OnOpenWindowHandler.Subscribe(
            [&](const Route& route) { save.giftShown |= route == NavigationRoutes::LobbyRewardPopup; });
        FinishStartUp();
        StepUntil("the lobby or the tutorial", [this] {
            return (IsOpen(NavigationRoutes::LobbyScene) || IsOpen(NavigationRoutes::TutorialGameplay)) &&
                   !IsOpen(NavigationRoutes::LevelLoadingPopup);
        });
        save.tutorialDone = profile->GetGenericData().isTutorialCompleted;
        // Start-up sends what the device had queued; what the lobby's popups grant waits for the next level's end.
        const auto sync = Get<IBoosterSynchronizationManager>();
        StepUntil("the hints' synchronisation", [&] { return sync->IsSynchronized.Value(); });
        save.syncedHints = HintBalance();
        if (IsOpen(NavigationRoutes::LobbyScene)) PlayPopups();

        for (const auto& puzzle : profile->GetGenericPuzzlesProgression().puzzlesProgresses) {
            for (const auto& level : puzzle.partLevelProgress) {
                if (level.isComplete) save.finished.insert(level.levelId);
                for (const std::string& item : level.data.grid.value_or(SharedList<std::string>())) {
                    const GridPosition cell = InsertedHeaderShape::ParseString(item).gridPosition;
                    save.placed[level.levelId].emplace(cell.x, cell.y);
                }
            }
        }
        save.hints = HintBalance();
        save.debt = profile->GetGenericData().dailyRewardProgression.Debt.CollectedHints;
        save.startGranted = Get<IInventoryLocalData>()->HasGrant("tutorial start balance");
        const bool started = save.tutorialDone || save.startGranted;
        const int finished = static_cast<int>(save.finished.size());
        save.hintsOwed =
            (started ? Get<GameSettings>()->hintStartBalance : 0) + OwedFor(finished).hints + DailyHintsGiven();
        save.grantsOwed = static_cast<int>(started) + CheckpointGrants(finished) + DayGrants();

        const std::string player = profile->UserId().value_or("");
        Quit();
        BackendStore store(options.dataFolder / "backend.sqlite");
        for (const auto& item : store.Inventory(player, {}).items) {
            if (item.itemId == InventoryItems::BoosterHintID) save.backendHints += item.remainingUses.value_or(0);
        }
        return save;
    }

    /// The journey's checkpoints that have given hints to a save with so many levels won.
    int CheckpointGrants(int passedLevels) {
        int grants = 0;
        for (int passed = 1; passed <= passedLevels; ++passed)
            grants += OwedFor(passed).hints > OwedFor(passed - 1).hints;
        return grants;
    }

    /// The calendar's days collected that give hints.
    int DayGrants() {
        const int collected = Get<IUserProfile>()->GetGenericData().dailyRewardProgression.CurrentDay;
        int grants = 0;
        int day = 0;
        for (const auto& row : *Get<DailyRewardCollection>()) grants += day++ < collected && row->rewardHints > 0;
        return grants;
    }
};

void Report(const Figures& figures, const Ledger& ledger) {
    fmt::print(
        "{} kills ({} before the lobby), {} restarts reached the lobby or the tutorial, {} finished levels ({} "
        "different), {} placed pieces and {} hint balances checked, {} hints spent, {} grants of hints checked; {} "
        "restarts found a grant still owed, {} of them the start balance given before the tutorial's end; in hand "
        "and lost: {} moves, {} hint presses, {} wins\n",
        figures.kills, figures.killsBeforeTheLobby, figures.restartsReached, figures.levelsChecked,
        ledger.finished.size(), figures.movesChecked, figures.hintChecks, ledger.hintsSpent, figures.grantsChecked,
        figures.grantsOwedAtStart, figures.startsBeforeTheTutorialsEnd, figures.movesInHandLost,
        figures.hintsInHandLost, figures.winsInHandLost);
    std::fflush(stdout);
}

TEST_F(KilledTest, AKillAtAnyMomentLosesNoFinishedLevelAndNoHint) {
    const int kills = LongRun("KILLS", 2);
    // Long runs side by side take different seeds.
    std::mt19937 random(static_cast<std::mt19937::result_type>(LongRun("KILL_SEED", 13)));
    const SiteSolutions solutions(SiteOf(ChildSession::DriveProgram()));
    Ledger ledger;
    Figures figures;
    for (int life = 0; life <= kills; ++life) {
        SCOPED_TRACE(fmt::format("run {} of the game", life + 1));
        KilledSession session({"--data-dir", folder.string(), "--seed", std::to_string(life + 1), "--now", Now()});
        ScreenPlayer player(session, solutions, 15);
        const bool early = life < kills && std::uniform_int_distribution(0, 5)(random) == 0;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 15'000)(random));
        const int frames = std::uniform_int_distribution(1, early ? 240 : 3000)(random);
        if (early) session.KillAt(frames, delay);

        const auto isOpen = [&](const Route& route) { return std::ranges::count(player.Windows(), route.Path) > 0; };
        bool reached = false;
        try {
            while (!(reached = player.InLobbyOrTutorial())) {
                ASSERT_LT(session.Frames(), 120 * 60) << "The game reached neither the lobby nor the tutorial";
                player.Settle();
            }
            figures.restartsReached += life > 0;
            // The tutorial keeps no progress, so most runs finish it before they can be killed.
            if (isOpen(NavigationRoutes::TutorialGameplay) && std::uniform_int_distribution(0, 3)(random) > 0) {
                while (!isOpen(NavigationRoutes::LobbyScene)) {
                    ASSERT_LT(session.Frames(), 120 * 60 * 5) << "The tutorial was not won";
                    player.PlayOn();
                }
            }
            if (life == kills) {
                session.Quit();
                break;
            }
            session.KillAt(session.Frames() + frames, delay);
            while (player.PlayOn()) {
            }
            FAIL() << "Nothing was left to play";
        } catch (const KilledSession::Killed&) {
            ++figures.kills;
        }
        figures.killsBeforeTheLobby += !reached;
        played += Seconds(session.Frames() / 60.0);
        EXPECT_THAT(player.Played().errors, testing::IsEmpty());

        ledger.tutorialDone |= player.Played().opened.contains(std::string(NavigationRoutes::LobbyScene.Path));
        ledger.hintsSpent += player.Played().hintsSpent;
        ledger.finished.insert(player.Played().finished.begin(), player.Played().finished.end());
        const Save save = Read();

        // Nothing finished is undone; a win whose level had not closed may or may not have been saved.
        EXPECT_TRUE(save.tutorialDone || !ledger.tutorialDone) << "the tutorial undone";
        for (const auto& level : ledger.finished) EXPECT_TRUE(save.finished.contains(level)) << level;
        figures.levelsChecked += static_cast<int>(ledger.finished.size());
        const auto& inHand = player.WinInHand();
        figures.winsInHandLost += inHand && !save.finished.contains(*inHand);
        ledger.finished = save.finished;

        // Every piece seen on the field stays there; the one in hand may or may not have been saved.
        if (const auto& inPlay = player.LevelInPlay(); inPlay && !save.finished.contains(inPlay->level)) {
            const auto found = save.placed.find(inPlay->level);
            const auto kept = found == save.placed.end() ? std::set<SiteSolutions::Cell>() : found->second;
            for (const auto& cell : inPlay->placed) {
                EXPECT_TRUE(kept.contains(cell))
                    << inPlay->level << " lost its piece at " << cell.first << ", " << cell.second;
            }
            figures.movesChecked += static_cast<int>(inPlay->placed.size());
            figures.movesInHandLost += inPlay->inHand && !kept.contains(*inPlay->inHand);
        }

        // The hints: what the rules owe, less what was spent. A grant is made once its note is in the save, and is
        // never made twice, so a kill may only leave one to be made or noted by the next start. All the kill may take
        // is a hint pressed whose count had not been seen to go down.
        EXPECT_EQ(save.backendHints, save.syncedHints) << "the backend, once start-up has sent the device's changes";
        EXPECT_EQ(save.debt, 0) << "the calendar's hints are still owed after the start";
        int off = save.hints - (save.hintsOwed - ledger.hintsSpent);
        if (off == -1 && player.HintInHand()) {
            ++ledger.hintsSpent;
            off = 0;
        } else if (off == 0 && player.HintInHand()) {
            ++figures.hintsInHandLost;
        }
        EXPECT_EQ(off, 0) << "hints off the ledger, with " << save.hints << " on the device, " << save.hintsOwed
                          << " owed in " << save.grantsOwed << " grants, " << ledger.hintsSpent << " spent, "
                          << save.finished.size() << " levels, the tutorial "
                          << (save.tutorialDone ? "done" : "not done");
        figures.grantsChecked += save.grantsOwed;
        const bool startEarly = save.startGranted && !save.tutorialDone;
        figures.grantsOwedAtStart += save.debtAtStart > 0 || save.giftShown || startEarly;
        figures.startsBeforeTheTutorialsEnd += startEarly;
        ++figures.hintChecks;
        if (HasFailure()) break;
        if (figures.kills % 10 == 0) Report(figures, ledger);
    }
    Report(figures, ledger);
}

/// Hints and puzzles as a game started on a copy of a save finds them, once its lobby has paid and played what it
/// owes.
struct GrantCount {
    /// What the save held before that game began: hints owed, and whether the calendar's day had been collected.
    int owedAtStart = 0;
    bool collectedAtStart = false;
    /// Whether the checkpoint's gift showed again.
    bool giftAgain = false;
    int given = 0;
    int owed = 0;
    /// What the rules give for the levels won and the calendar's days collected.
    int earned = 0;
    /// Of those given, the ones that the device still queues at the end, and those that the backend holds then.
    int queued = 0;
    int backend = 0;
    /// The puzzles that the journey's checkpoints and the calendar's days collected give, that the lobby lacks.
    std::vector<std::string> puzzlesLost;
    /// Those that the lobby or the calendar's record holds more than once.
    std::vector<std::string> puzzlesTwice;
};

/// Each entry of `found` that is in it more than once, once.
std::vector<std::string> Repeated(std::vector<std::string> found) {
    std::ranges::sort(found);
    std::vector<std::string> repeated;
    for (auto entry = found.begin(); (entry = std::adjacent_find(entry, found.end())) != found.end(); ++entry) {
        if (repeated.empty() || repeated.back() != *entry) repeated.push_back(*entry);
    }
    return repeated;
}

/// The steps of a run from the save below that change more than one of its files: the calendar's collect, a
/// checkpoint's gift, and the sending of the inventory's queue at the next start, with what else that start does;
/// and from a new save, the tutorial's end, which gives the start's hints and notes the tutorial done.
enum class Stage { Collect, Gift, Sync, Tutorial };

constexpr std::string_view NameOf(Stage stage) {
    switch (stage) {
        case Stage::Collect: return "the calendar's collect";
        case Stage::Gift: return "a checkpoint's gift";
        case Stage::Sync: return "the start that sends the queued transactions";
        case Stage::Tutorial: return "the tutorial's end";
    }
    return "";
}

/// A player past the tutorials with the three levels won that open the calendar and pass the journey's first
/// checkpoints, so that the lobby's first popup is the calendar on a collectable day, and the checkpoints' gifts
/// follow. Each run of the real game starts from that save, from one that has been through both grants, or from none
/// for the tutorial, and is killed during a step.
class KilledDuringAGrantTest : public KilledTest {
protected:
    void SetUp() override {
        options.headless->now =
            UtcTime(std::chrono::duration_cast<std::chrono::microseconds>(Start.time_since_epoch()));
        StartPastTutorial();
        const auto puzzle = Get<PuzzleCollection>()->Items.front();
        PuzzleProgress progress{.puzzleId = puzzle->id};
        for (int level = 0; level < 3; ++level)
            progress.partLevelProgress.push_back({puzzle->levellsIDs.at(level), true});
        GenericPuzzlesProgression saved = Get<IUserProfile>()->GetGenericPuzzlesProgression();
        saved.puzzlesProgresses.push_back(progress);
        Get<IUserProfile>()->SetGenericPuzzlesProgression(saved);
        Quit();
        std::filesystem::copy(options.dataFolder, start, std::filesystem::copy_options::recursive);
    }

    /// Runs the game to the calendar's collect button.
    VisibleNode ToCollect(ScreenPlayer& player) {
        for (int look = 0; look < 400; ++look) {
            if (std::ranges::count(player.Windows(), NavigationRoutes::DailyRewardPopup.Path) > 0) {
                for (const VisibleNode& node : player.Tree()) {
                    if (node.path.ends_with("Footer/Collect") && node.button.value_or(false)) return node;
                }
            }
            player.Step(5);
        }
        throw std::runtime_error("The calendar offered nothing to collect");
    }

    /// Collects each new puzzle that is shown, until the first checkpoint's gift opens.
    static void ToGift(ScreenPlayer& player) {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const auto windows = player.Windows();
            const auto isOpen = [&](const Route& route) { return std::ranges::count(windows, route.Path) > 0; };
            if (isOpen(NavigationRoutes::LobbyRewardPopup)) return;
            const VisibleNode* collect = nullptr;
            const auto nodes =
                isOpen(NavigationRoutes::ReceiveNewPuzzlePopUp) ? player.Tree() : std::vector<VisibleNode>();
            for (const VisibleNode& node : nodes) {
                if (node.path.ends_with("/Collect") && node.button.value_or(false)) collect = &node;
            }
            if (collect) {
                player.Tap(*collect);
            } else {
                player.Step();
            }
        }
        throw std::runtime_error("No checkpoint's gift opened");
    }

    /// The save that a run starts from.
    const std::filesystem::path& SaveFor(Stage stage) const { return stage == Stage::Sync ? queued : start; }

    /// For a game to start on; none for the tutorial.
    void CopyTheSave(Stage stage) {
        std::filesystem::remove_all(folder);
        if (stage != Stage::Tutorial)
            std::filesystem::copy(SaveFor(stage), folder, std::filesystem::copy_options::recursive);
    }

    /// Runs a game started on a fresh copy of the save to the step's first frame: the frame after the calendar's tap,
    /// the one after the gift opens, the start, or the tutorial's first.
    void ToStage(ScreenPlayer& player, DriveSession& session, Stage stage) {
        if (stage == Stage::Sync) return;
        if (stage == Stage::Tutorial) {
            for (int look = 0; !player.InLobbyOrTutorial(); ++look) {
                if (look == 240) throw std::runtime_error("The tutorial did not open");
                player.Settle();
            }
            return;
        }
        const VisibleNode collect = ToCollect(player);
        if (stage == Stage::Gift) {
            player.Tap(collect);
            ToGift(player);
            return;
        }
        const Vec2 center = collect.rect.Center();
        session.Send(fmt::format("press {} {}", center.x, center.y));
        player.Step();
        session.Send("release");
    }

    /// Long enough for the step to be over, its every file on the disk: a grant given and noted, or the start's
    /// queue sent and its lobby's popups shown. The tutorial's end is over once the lobby has opened.
    static int FramesOf(Stage stage) {
        return stage == Stage::Sync ? SyncFrames : stage == Stage::Tutorial ? 0 : GrantFrames;
    }
    static void Through(ScreenPlayer& player, Stage stage) {
        // The tutorial is won, and its end comes with the lobby.
        for (int move = 0;
             stage == Stage::Tutorial && !std::ranges::count(player.Windows(), NavigationRoutes::LobbyScene.Path);
             ++move) {
            if (move == 200) throw std::runtime_error("The tutorial was not won");
            player.PlayOn();
        }
        for (int frame = 0; frame < FramesOf(stage); ++frame) player.Step();
    }

    /// The save that has been through both grants, its queue not yet sent: a run through them, stopped between two
    /// commands once the gift's frames are over.
    void MakeTheQueuedSave(const SiteSolutions& solutions, int seed) {
        CopyTheSave(Stage::Collect);
        KilledSession session(DriveArguments(seed));
        ScreenPlayer player(session, solutions);
        try {
            ToStage(player, session, Stage::Gift);
            Through(player, Stage::Gift);
            session.Kill();
        } catch (const KilledSession::Killed&) {
            std::filesystem::copy(folder, queued, std::filesystem::copy_options::recursive);
        }
    }

    std::vector<std::string> DriveArguments(int seed) const {
        return {"--data-dir", folder.string(), "--seed", std::to_string(seed), "--now", Now()};
    }

    /// Where a step changes the save: the device's files, and the backend's store, whose every change ends by
    /// removing its journal.
    std::vector<std::filesystem::path> SaveFiles() const {
        return {folder / "device", folder / "backend.sqlite-journal"};
    }

    std::string Describe(const FileChange& change) const {
        return fmt::format("{} {}{}", change.removed ? "the removal of" : "the replacement of",
                           change.path.lexically_relative(folder).string(),
                           change.time > 1 ? fmt::format(" (its change {})", change.time) : "");
    }

    /// The puzzles of the calendar's days collected this week, in the order of the days.
    std::vector<std::string> DailyPuzzlesGiven() {
        const int collected = Get<IUserProfile>()->GetGenericData().dailyRewardProgression.CurrentDay;
        std::vector<std::string> given;
        int day = 0;
        for (const auto& row : *Get<DailyRewardCollection>()) {
            if (day++ < collected) given.insert(given.end(), row->rewardPuzzlesID.begin(), row->rewardPuzzlesID.end());
        }
        return given;
    }

    GrantCount Count() {
        namespace fs = std::filesystem;
        fs::remove_all(options.dataFolder);
        fs::copy(folder, options.dataFolder, fs::copy_options::recursive);
        options.headless->now =
            UtcTime(std::chrono::duration_cast<std::chrono::microseconds>(Start.time_since_epoch()));
        Launch();
        const auto profile = Get<IUserProfile>();
        StepUntil("the profile", [&] { return profile->Inited(); });
        const DailyRewardProgression before = profile->GetGenericData().dailyRewardProgression;
        GrantCount count{.owedAtStart = before.Debt.CollectedHints, .collectedAtStart = before.CurrentDay > 0};
        const Subscription gifts = Get<INavigation>()->OnOpenWindowHandler.Subscribe(
            [&](const Route& route) { count.giftAgain |= route == NavigationRoutes::LobbyRewardPopup; });
        FinishStartUp();
        StepUntilOpen(NavigationRoutes::LobbyScene);
        const auto sync = Get<IBoosterSynchronizationManager>();
        StepUntil("the hints' synchronisation", [&] { return sync->IsSynchronized.Value(); });
        PlayPopups();

        const DailyRewardProgression calendar = profile->GetGenericData().dailyRewardProgression;
        count.given = HintBalance();
        count.owed = calendar.Debt.CollectedHints;
        for (const SeveralItem& line : Get<IInventoryLocalData>()->GetAllCachedInventoryItems().lines)
            count.queued += line.itemId == InventoryItems::BoosterHintID ? line.amount : 0;
        count.earned = Get<GameSettings>()->hintStartBalance + OwedFor(3).hints + DailyHintsGiven() + count.owed;

        const std::vector<std::string> days = DailyPuzzlesGiven();
        std::vector<std::string> recorded = *calendar.CommonCollectedPuzzles;
        recorded.insert(recorded.end(), calendar.LimitedCollectedPuzzles->begin(),
                        calendar.LimitedCollectedPuzzles->end());
        const auto lobby = Get<LobbyLevelsModel>();
        std::vector<std::string> listed;
        for (const LobbyPuzzles* group : {&lobby->PuzzlesNotStartedNew(), &lobby->PuzzlesNotStarted(),
                                          &lobby->PuzzlesInProgress(), &lobby->PuzzlesComplete()}) {
            for (const LobbyPuzzlePtr& puzzle : *group) listed.push_back(puzzle->PuzzleLevel->id);
        }
        // The calendar's record holds each day's puzzles once, and the lobby lists those and the checkpoints' once.
        std::set<std::string> owed(days.begin(), days.end());
        owed.insert(recorded.begin(), recorded.end());
        for (const std::string& puzzle : owed) {
            const auto times = std::ranges::count(recorded, puzzle);
            const auto earned = std::ranges::count(days, puzzle);
            if (times < earned) count.puzzlesLost.push_back(puzzle);
            if (times > earned) count.puzzlesTwice.push_back(puzzle);
        }
        owed.merge(OwedFor(3).puzzles);
        for (const std::string& puzzle : owed) {
            if (std::ranges::count(listed, puzzle) == 0) count.puzzlesLost.push_back(puzzle);
        }
        for (std::string& puzzle : Repeated(listed)) count.puzzlesTwice.push_back(std::move(puzzle));

        const std::string player = profile->UserId().value_or("");
        Quit();
        BackendStore store(options.dataFolder / "backend.sqlite");
        for (const auto& item : store.Inventory(player, {}).items) {
            if (item.itemId == InventoryItems::BoosterHintID) count.backend += item.remainingUses.value_or(0);
        }
        return count;
    }

    void RunsThrough(Stage stage);

    /// One at a time, so that each frame begins once the writes of the one before are on the disk.
    static constexpr int GrantFrames = 180;
    static constexpr int SyncFrames = 600;
    TempDir saves;
    std::filesystem::path start = saves / "start";
    std::filesystem::path queued = saves / "queued";
};

/// A first run records the changes that the step makes to the save's files, and is killed between two commands once
/// they are all on the disk. Then one run is killed just after each change, and for a grant one before the first,
/// with the first run's seed, so that they take the same path; the trap holds the step's other changes back until the
/// aimed one has landed, unless it cannot come without them, so that what lands before it does not depend on the
/// threads' timing. Random kills follow. Each run is checked on a copy of what it left: the hints and puzzles that the
/// rules give, neither lost nor given twice.
void KilledDuringAGrantTest::RunsThrough(Stage stage) {
    // The calendar's random kills, and half as many in a checkpoint's gift; the start's and the tutorial's are all
    // aimed.
    const int kills = LongRun("GRANT_KILLS", 2);
    std::mt19937 random(static_cast<std::mt19937::result_type>(LongRun("KILL_SEED", 13)));
    const SiteSolutions solutions(SiteOf(ChildSession::DriveProgram()));
    const int seed = std::uniform_int_distribution(1, 1 << 20)(random);
    if (stage == Stage::Sync) MakeTheQueuedSave(solutions, seed);

    enum class Aim { Record, BeforeTheStep, AfterAChange, AtRandom };
    struct Kill {
        Aim aim;
        std::optional<FileChange> change;
    };
    std::vector<Kill> plan{{Aim::Record}};
    if (stage == Stage::Collect || stage == Stage::Gift) plan.push_back({Aim::BeforeTheStep});
    const int randomKills = stage == Stage::Collect ? kills : stage == Stage::Gift ? kills / 2 : 0;
    for (int run = 0; run < randomKills; ++run) plan.push_back({Aim::AtRandom});
    struct Totals {
        int kills = 0;
        int restarts = 0;
        int foundOwed = 0;
        int foundUncollected = 0;
        int giftsAgain = 0;
        GrantCount hints;
        int lost = 0;
        int twice = 0;
    };
    std::map<std::string, Totals> totals;

    for (std::size_t run = 0; run < plan.size(); ++run) {
        const Kill kill = plan[run];
        const std::string when = kill.aim == Aim::AfterAChange ? "just after " + Describe(*kill.change)
                                 : kill.aim == Aim::AtRandom   ? std::string("at random")
                                 : kill.aim == Aim::Record     ? std::string("once it is over")
                                                               : std::string("before it");
        SCOPED_TRACE(fmt::format("run {}, killed in {} {}", run + 1, NameOf(stage), when));
        CopyTheSave(stage);
        const int runSeed = kill.aim == Aim::AtRandom ? std::uniform_int_distribution(1, 1 << 20)(random) : seed;
        KilledSession session(DriveArguments(runSeed));
        ScreenPlayer player(session, solutions);
        bool killed = false;
        const bool trapped = kill.aim == Aim::Record || kill.aim == Aim::AfterAChange;
        try {
            // The start's changes may come with its first frame.
            if (trapped && stage == Stage::Sync) session.Trap(SaveFiles(), kill.change);
            ToStage(player, session, stage);
            if (trapped && stage != Stage::Sync) session.Trap(SaveFiles(), kill.change);
            if (kill.aim == Aim::Record) {
                Through(player, stage);
                const auto landed = session.Landed();
                ASSERT_FALSE(landed.empty()) << "nothing was written in " << NameOf(stage);
                // The tutorial's own two changes come first, and the lobby's that follow cost a tutorial each.
                const auto aimed = stage == Stage::Tutorial
                                       ? std::min(landed.size(), std::size_t(LongRun("TUTORIAL_AIMS", 2)))
                                       : landed.size();
                for (std::size_t change = 0; change < aimed; ++change)
                    plan.push_back({Aim::AfterAChange, landed[change]});
                fmt::print("{}, in a game of seed {}, changes the save's files {} times:\n", NameOf(stage), seed,
                           landed.size());
                for (const FileChange& change : landed) fmt::print("    {}\n", Describe(change));
            } else if (kill.aim == Aim::AfterAChange) {
                Through(player, stage);
                ADD_FAILURE() << NameOf(stage) << " never came to " << Describe(*kill.change);
            } else if (kill.aim == Aim::AtRandom) {
                if (stage == Stage::Gift) {
                    // The gift is given in its first frames, and the journey notes it right after.
                    const int frames = std::uniform_int_distribution(0, 1)(random) == 0
                                           ? std::uniform_int_distribution(0, 8)(random)
                                           : std::uniform_int_distribution(0, GrantFrames)(random);
                    session.KillAt(session.Frames() + frames + 1,
                                   std::chrono::microseconds(std::uniform_int_distribution(0, 16'000)(random)));
                } else {
                    session.KillAt(session.Frames() + 1,
                                   std::chrono::microseconds(std::uniform_int_distribution(0, 4'000)(random)));
                }
                for (int frame = 0; frame < 600; ++frame) player.Step();
                FAIL() << "The game was not killed";
            }
            session.Kill();
        } catch (const KilledSession::Killed&) {
            killed = true;
        }
        Totals& total = totals[kill.aim == Aim::AtRandom ? "at random" : "at the chosen moments"];
        total.kills += killed;
        EXPECT_THAT(player.Played().errors, testing::IsEmpty());
        if (stage == Stage::Tutorial) {
            // The tutorial undone may be played again; the start's hints are given once it is done, and only once.
            const Save save = Read();
            ++total.restarts;
            total.lost += save.hints < save.hintsOwed;
            total.twice += save.hints > save.hintsOwed;
            EXPECT_EQ(save.hints, save.hintsOwed)
                << "hints, with the tutorial " << (save.tutorialDone ? "done" : "not done");
            EXPECT_EQ(save.backendHints, save.syncedHints)
                << "the backend, once start-up has sent the device's changes";
            if (HasFailure()) break;
            continue;
        }
        const GrantCount count = Count();
        ++total.restarts;
        total.foundOwed += count.owedAtStart > 0;
        total.foundUncollected += !count.collectedAtStart;
        total.giftsAgain += count.giftAgain;
        total.hints.given += count.given;
        total.hints.owed += count.owed;
        total.hints.earned += count.earned;
        total.lost += count.given + count.owed < count.earned || !count.puzzlesLost.empty();
        total.twice += count.given + count.owed > count.earned || !count.puzzlesTwice.empty();
        EXPECT_EQ(count.given + count.owed, count.earned)
            << count.given << " given, " << count.owed << " owed, " << count.owedAtStart << " owed at the start";
        EXPECT_EQ(count.owed, 0) << "what was owed waits past the start";
        EXPECT_EQ(count.backend, count.given - count.queued) << "the backend, with " << count.queued << " queued";
        EXPECT_THAT(count.puzzlesLost, testing::IsEmpty()) << "puzzles given and lost";
        EXPECT_THAT(count.puzzlesTwice, testing::IsEmpty()) << "puzzles given twice";
        if (HasFailure()) break;
    }
    for (const auto& [when, total] : totals) {
        fmt::print(
            "killed in {} {}: {} kills, {} restarts; {} found the day not collected, {} found hints owed, "
            "{} showed the checkpoint's gift again; hints earned {}, given {}, still owed {}; "
            "{} runs lost hints or puzzles, {} gave some twice\n",
            NameOf(stage), when, total.kills, total.restarts, total.foundUncollected, total.foundOwed, total.giftsAgain,
            total.hints.earned, total.hints.given, total.hints.owed, total.lost, total.twice);
    }
    std::fflush(stdout);
}

TEST_F(KilledDuringAGrantTest, TheCalendarsCollectLosesNothingAndGivesNothingTwice) {
    RunsThrough(Stage::Collect);
}

TEST_F(KilledDuringAGrantTest, ACheckpointsGiftLosesNothingAndGivesNothingTwice) {
    RunsThrough(Stage::Gift);
}

TEST_F(KilledDuringAGrantTest, SendingTheQueueLosesNothingAndGivesNothingTwice) {
    RunsThrough(Stage::Sync);
}

TEST_F(KilledDuringAGrantTest, TheTutorialsEndLosesNoHintAndGivesNoneTwice) {
    RunsThrough(Stage::Tutorial);
}

}  // namespace
}  // namespace quillon
