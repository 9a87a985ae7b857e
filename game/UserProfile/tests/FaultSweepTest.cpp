#include <unistd.h>

#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/tests/Launch.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using Fate = FaultyNetwork::Fate;

enum class Trouble { FileFails, DeathAtFile, RequestLost, AnswerLost, DeathBeforeRequest, DeathBeforeAnswer };

/// What the player has been told: the values that the sections were given, and the changes that were accepted.
struct Ledger {
    int last = 0;
    int hints = 0;
};

/// Plays with the Nth file operation or request in trouble, and keeps the ledger until the process dies.
class TroubledRun {
public:
    TroubledRun(Launch& game, Ledger& ledger, Trouble trouble, int nth)
        : game_(game), ledger_(ledger), trouble_(trouble), left_(nth) {
        game.disk->FailWhen([this](std::string_view, const Path&) { return dead_ || (OnDisk() && Strikes()); });
        game.network->rule = [this](const std::string&) {
            if (dead_) return Fate::RequestLost;
            if (OnDisk() || !Strikes()) return Fate::Answered;
            const bool arrives = trouble_ == Trouble::AnswerLost || trouble_ == Trouble::DeathBeforeAnswer;
            return arrives ? Fate::AnswerLost : Fate::RequestLost;
        };
    }

    void Play();
    bool HasStruck() const { return left_ <= 0; }
    /// Of a section whose write the trouble may have hit; otherwise the last value.
    int OldestAllowed() const { return ledger_.last - (lastWriteHit_ ? 1 : 0); }

private:
    bool OnDisk() const { return trouble_ == Trouble::FileFails || trouble_ == Trouble::DeathAtFile; }

    bool Strikes() {
        if (--left_ != 0) return false;
        dead_ = trouble_ != Trouble::FileFails && trouble_ != Trouble::RequestLost && trouble_ != Trouble::AnswerLost;
        return true;
    }

    void WaitFor(const std::function<bool()>& done);
    void Wait(const Task<>& task);
    void Write();
    void Change(int amount);
    void Sync();

    Launch& game_;
    Ledger& ledger_;
    Trouble trouble_;
    int left_;
    bool dead_ = false;
    bool lastWriteHit_ = false;
};

std::vector<int> SectionValues(const IUserProfile& profile) {
    return {profile.GetGenericData().levelLaunches,
            static_cast<int>(profile.GetGenericPuzzlesProgression().puzzlesProgresses.size()),
            std::stoi(profile.GetUserData().segmentName.value_or("0"))};
}

/// Counts on from what the profile holds, so that a run which starts from an older copy is found out.
void AdvanceSections(IUserProfile& profile) {
    const auto values = SectionValues(profile);
    GenericData generic = profile.GetGenericData();
    ++generic.levelLaunches;
    profile.SetGenericData(generic);
    const auto puzzles = profile.GetGenericPuzzlesProgression();
    puzzles.puzzlesProgresses.push_back({.puzzleId = "fox"});
    profile.SetGenericPuzzlesProgression(puzzles);
    profile.SetUserData({.segmentName = std::to_string(values.back() + 1)});
}

void TroubledRun::Play() {
    auto& auth = game_.Get<PlayFabAuthModule>();
    auth.Initialize();
    game_.Get<IUnbiasedTime>().Sync();
    WaitFor([&] { return auth.IsAuthorized(); });
    Wait(game_.Profile().Initialize({}));
    Wait(game_.Get<IInventory>().Init(false));

    Change(+3);
    Write();
    Sync();
    Change(-7);
    Change(-1000);

    // These two go on while the game does.
    const Task<> upload = game_.Profile().UploadCachedData();
    const Task<> sync = game_.Get<IInventory>().SyncCachedInventoryAsync();
    Write();
    Change(+20);
    Wait(upload);
    Wait(sync);

    Change(-11);
    Change(+200);
    Sync();
    Write();
    Change(-50);
}

void TroubledRun::WaitFor(const std::function<bool()>& done) {
    for (int frame = 1; !dead_ && !done(); ++frame) {
        if (frame > 30 * 60) throw std::runtime_error("The run hangs");
        if (frame % 60 == 0) game_.Get<INavigation>().TryToClose(NavigationRoutes::ConnectionErrorPopup);
        game_.player.Step(1);
    }
    // What was on its way when the process died still arrives.
    if (dead_) game_.player.Step(2);
}

void TroubledRun::Wait(const Task<>& task) {
    WaitFor([&] { return task.IsDone(); });
    if (!dead_) task.Result();
}

void TroubledRun::Write() {
    if (dead_) return;
    const bool struckBefore = HasStruck();
    AdvanceSections(game_.Profile());
    game_.Settle();
    ++ledger_.last;
    lastWriteHit_ = HasStruck() && !struckBefore;
}

void TroubledRun::Change(int amount) {
    if (dead_) return;
    if (game_.ChangeHints(amount)) ledger_.hints += amount;
    EXPECT_GE(ledger_.hints, 0);
}

void TroubledRun::Sync() {
    if (!dead_) Wait(game_.Get<IInventory>().SyncCachedInventoryAsync());
}

/// In memory if possible: hundreds of runs would spend their time flushing to a disk.
Path FastestPlace() {
    const Path memory = "/dev/shm";
    return access(memory.c_str(), W_OK) == 0 ? memory : std::filesystem::temp_directory_path();
}

class FaultSweepTest : public LaunchTest, public testing::WithParamInterface<Trouble> {
protected:
    /// A launch whose waits take few frames. Its wall clock hardly moves, so its ids clash all the more.
    Launch& Hurried() {
        Relaunch().engine.GetLoop().SetTimeScale(100);
        return *game;
    }

    /// An earlier run's leavings: sections newer than the backend's, a batch that the backend applied unbeknown to
    /// the game, and a spend.
    Ledger MakeSave() {
        Restart();
        AdvanceSections(game->Profile());
        game->Await(game->Profile().UploadCachedData());
        AdvanceSections(game->Profile());
        game->ChangeHints(+10);
        game->network->rule = [this](const std::string& name) {
            if (name == "ExecuteFunction") return Fate::AnswerLost;
            return game->network->Requests("ExecuteFunction").empty() ? Fate::Answered : Fate::RequestLost;
        };
        game->Sync();
        game->ChangeHints(-1);
        game.reset();
        EXPECT_THAT(FilesIn("inventory"), testing::SizeIs(2));
        return {.last = 2, .hints = 9};
    }

    void ExpectRestartFinds(const Ledger& ledger, int oldestAllowed) {
        Hurried().Start();
        EXPECT_THAT(SectionValues(game->Profile()), Each(AllOf(Ge(oldestAllowed), Le(ledger.last))));
        EXPECT_EQ(game->Hints(), ledger.hints);
        game->Sync();
        EXPECT_EQ(game->Hints(), ledger.hints);
        EXPECT_EQ(game->HintsOnBackend(), ledger.hints);
        EXPECT_THAT(errors.Take(), testing::IsEmpty());
        game.reset();
    }
};

TEST_P(FaultSweepTest, NothingIsLostOrCountedTwiceWhereverTheTroubleStrikes) {
    const Ledger saved = MakeSave();
    int nth = 0;
    for (bool struck = true; struck && !HasFailure();) {
        SCOPED_TRACE(testing::Message() << "at " << ++nth);
        const TempDir copy(FastestPlace());
        std::filesystem::copy(folder.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        options.dataFolder = copy.Path();

        Ledger ledger = saved;
        TroubledRun run(Hurried(), ledger, GetParam(), nth);
        run.Play();
        game.reset();
        errors.Take();

        struck = run.HasStruck();
        if (!struck) EXPECT_EQ(ledger.hints, 164);
        ExpectRestartFinds(ledger, run.OldestAllowed());
    }
    RecordProperty("points", nth - 1);
    EXPECT_GT(nth, 20);
}

std::string NameOf(const testing::TestParamInfo<Trouble>& info) {
    constexpr std::array Names{"FileFails",  "DeathAtFile",        "RequestLost",
                               "AnswerLost", "DeathBeforeRequest", "DeathBeforeAnswer"};
    return Names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Troubles, FaultSweepTest,
                         testing::Values(Trouble::FileFails, Trouble::DeathAtFile, Trouble::RequestLost,
                                         Trouble::AnswerLost, Trouble::DeathBeforeRequest, Trouble::DeathBeforeAnswer),
                         NameOf);

}  // namespace
}  // namespace quillon
