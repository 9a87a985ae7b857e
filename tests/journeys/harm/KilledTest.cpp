#include <csignal>
#include <random>
#include <thread>

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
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
#include "tests/support/LongRun.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/RenameTrap.h"
#include "tests/support/screen/ScreenPlayer.h"

namespace quillon {
namespace {

/// A `quillon-drive` child that is killed during the step that runs a chosen frame: SIGKILL comes a chosen time
/// after the step is asked for, wherever the child then is, in a frame, between two or in the middle of a write. Or
/// it is killed just after a chosen write, or between two commands.
class KilledSession final : public DriveSession {
public:
    /// What every command throws once the child is dead.
    struct Killed {};

    explicit KilledSession(const std::vector<std::string>& arguments) : child_(arguments) {}

    void KillAt(int frame, std::chrono::microseconds delay) { kill_ = {frame, delay}; }
    /// Kills the child just after it has replaced so many files in the folder from now on, or only counts them.
    void KillAfterRenames(const std::filesystem::path& folder, int renames = RenameTrap::Never) {
        trap_.emplace(child_.GetProcess().Id(), folder, renames);
    }
    int Frames() const { return frames_; }
    int Renamed() const { return trap_ ? trap_->Renamed() : 0; }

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
    std::optional<RenameTrap> trap_;  // After the child, so that it ends first.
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

/// Hints as a game started on a copy of a save finds them, once its lobby has paid and played what it owes.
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
};

/// A player past the tutorials with the three levels won that open the calendar and pass the journey's first
/// checkpoints, so that the lobby's first popup is the calendar on a collectable day, and the checkpoints' gifts
/// follow. Each run of the real game starts from that save and is killed during a grant.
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

    /// Starts the game on a fresh copy of the save, and runs it to the calendar's collect button.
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

    /// The two grants that a run from the save goes through: the calendar's collect, from the frame after its tap, and
    /// the checkpoint's gift that follows, from the frame after it opens.
    enum class Grant { Collect, Gift };

    static constexpr std::string_view NameOf(Grant grant) {
        return grant == Grant::Collect ? "after the calendar's collect" : "in a checkpoint's gift";
    }

    /// For a game to start on.
    void CopyTheSave() {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(start, folder, std::filesystem::copy_options::recursive);
    }

    /// Runs a game started on a fresh copy of the save to the grant's first frame.
    void ToGrant(ScreenPlayer& player, DriveSession& session, Grant grant) {
        const VisibleNode collect = ToCollect(player);
        if (grant == Grant::Gift) {
            player.Tap(collect);
            ToGift(player);
            return;
        }
        const Vec2 center = collect.rect.Center();
        session.Send(fmt::format("press {} {}", center.x, center.y));
        player.Step();
        session.Send("release");
    }

    std::vector<std::string> DriveArguments(int seed) const {
        return {"--data-dir", folder.string(), "--seed", std::to_string(seed), "--now", Now()};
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
        PlayPopups();

        const DailyRewardProgression calendar = profile->GetGenericData().dailyRewardProgression;
        count.given = HintBalance();
        count.owed = calendar.Debt.CollectedHints;
        count.earned = Get<GameSettings>()->hintStartBalance + OwedFor(3).hints + DailyHintsGiven() + count.owed;
        Quit();
        return count;
    }

    /// Long enough for either grant to be given and noted, one frame at a time.
    static constexpr int GrantFrames = 180;
    TempDir saves;
    std::filesystem::path start = saves / "start";
};

TEST_F(KilledDuringAGrantTest, NoGrantIsLostOrGivenTwice) {
    // The calendar's random kills, and half as many in a checkpoint's gift, besides those aimed at their writes.
    const int kills = LongRun("GRANT_KILLS", 2);
    std::mt19937 random(static_cast<std::mt19937::result_type>(LongRun("KILL_SEED", 13)));
    const SiteSolutions solutions(SiteOf(ChildSession::DriveProgram()));
    struct Totals {
        int kills = 0;
        int restarts = 0;
        int foundOwed = 0;
        int foundUncollected = 0;
        int giftsAgain = 0;
        GrantCount hints;
        int lost = 0;
        int twice = 0;
        int missed = 0;
    };
    std::map<std::string, Totals> totals;

    // A first run of each grant counts the files that it replaces in the device's folder, where the save changes (the
    // backend's store is not written before the next level's end), and is killed after them all. Then one run is
    // killed before the first write and one just after each of the others, with the first run's seed, so that they
    // write as it did. Two writes in one frame, even on two threads, are parted so, as a kill between frames is not.
    constexpr int AimedSeed = 1;
    enum class Aim { CountTheWrites, AfterAWrite, AtRandom };
    struct Kill {
        Grant grant;
        Aim aim;
        int afterWrite = 0;
    };
    std::vector<Kill> plan{{Grant::Collect, Aim::CountTheWrites}, {Grant::Gift, Aim::CountTheWrites}};
    for (int run = 0; run < kills + kills / 2; ++run)
        plan.push_back({run < kills ? Grant::Collect : Grant::Gift, Aim::AtRandom});
    std::map<Grant, int> writes;
    const std::filesystem::path device = folder / "device";

    for (std::size_t run = 0; run < plan.size(); ++run) {
        const Kill kill = plan[run];
        SCOPED_TRACE(
            kill.aim == Aim::AfterAWrite
                ? fmt::format("run {}, killed {} after its write {}", run + 1, NameOf(kill.grant), kill.afterWrite)
                : fmt::format("run {}, killed {} {}", run + 1, NameOf(kill.grant),
                              kill.aim == Aim::AtRandom ? "at random" : "after its last write"));
        CopyTheSave();
        KilledSession session(DriveArguments(kill.aim == Aim::AtRandom ? static_cast<int>(run) + 1 : AimedSeed));
        ScreenPlayer player(session, solutions);
        bool killed = false;
        bool missed = false;
        try {
            ToGrant(player, session, kill.grant);
            if (kill.aim == Aim::CountTheWrites) {
                session.KillAfterRenames(device);
                for (int frame = 0; frame < GrantFrames; ++frame) player.Step();
                writes[kill.grant] = session.Renamed();
                ASSERT_GT(session.Renamed(), 0) << "nothing was written " << NameOf(kill.grant);
                for (int write = 0; write < session.Renamed(); ++write)
                    plan.push_back({kill.grant, Aim::AfterAWrite, write});
            } else if (kill.aim == Aim::AfterAWrite) {
                // Before the first write, the grant has only begun.
                if (kill.afterWrite > 0) {
                    session.KillAfterRenames(device, kill.afterWrite);
                    for (int frame = 0; frame < GrantFrames; ++frame) player.Step();
                    missed = true;
                }
            } else {
                if (kill.grant == Grant::Gift) {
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
        Totals& total =
            totals[kill.aim == Aim::AtRandom ? fmt::format("{}, at random", NameOf(kill.grant))
                                             : fmt::format("{}, just before its first write and after each of its {}",
                                                           NameOf(kill.grant), writes[kill.grant])];
        total.kills += killed;
        total.missed += missed;
        EXPECT_THAT(player.Played().errors, testing::IsEmpty());
        const GrantCount count = Count();
        ++total.restarts;
        total.foundOwed += count.owedAtStart > 0;
        total.foundUncollected += !count.collectedAtStart;
        total.giftsAgain += count.giftAgain;
        total.hints.given += count.given;
        total.hints.owed += count.owed;
        total.hints.earned += count.earned;
        total.lost += count.given + count.owed < count.earned;
        total.twice += count.given + count.owed > count.earned;
        EXPECT_EQ(count.given + count.owed, count.earned)
            << count.given << " given, " << count.owed << " owed, " << count.owedAtStart << " owed at the start";
        EXPECT_EQ(count.owed, 0) << "what was owed waits past the start";
        if (HasFailure()) break;
    }
    for (const auto& [when, total] : totals) {
        fmt::print(
            "killed {}: {} kills, {} restarts; {} found the day not collected, {} found hints owed, {} showed the "
            "checkpoint's gift again; hints earned {}, given {}, still owed {}; {} runs lost hints, {} gave some "
            "twice; {} found fewer writes than they aimed after\n",
            when, total.kills, total.restarts, total.foundUncollected, total.foundOwed, total.giftsAgain,
            total.hints.earned, total.hints.given, total.hints.owed, total.lost, total.twice, total.missed);
    }
    std::fflush(stdout);
}

}  // namespace
}  // namespace quillon
