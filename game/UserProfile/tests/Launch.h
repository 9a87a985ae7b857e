#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/IHttpClient.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventory.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {

inline constexpr auto Hint = "boosters/hint";

/// Stands between the game and every host.
class FaultyNetwork final : public IHttpClient, public TaskOwner {
public:
    enum class Fate { Answered, RequestLost, AnswerLost };

    /// A request is named by the end of its address: "Login", "ExecuteFunction", "time", "ping".
    using Rule = std::function<Fate(const std::string& name)>;

    explicit FaultyNetwork(std::shared_ptr<IHttpClient> http) : http_(std::move(http)) {}

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

    void Fail(std::string name, Fate fate = Fate::RequestLost);
    void Heal() { rule = nullptr; }
    /// Those that were made under that name, whatever became of them.
    std::vector<HttpRequest> Requests(const std::string& name) const;

    Rule rule;
    /// May change an answer on its way back.
    std::function<void(const std::string& name, HttpResponse&)> rewrite;

private:
    std::shared_ptr<IHttpClient> http_;
    std::vector<HttpRequest> requests_;
};

/// One run of the game's services, with the real backend behind a disk and a network that can fail. No start-up runs.
/// Each launch begins at the same moment, so the ids of its transactions meet those of the last.
class Launch {
public:
    explicit Launch(Engine::Options options);
    ~Launch() { engine.Quit(); }

    template <class T>
    T& Get() {
        return *engine.GetContainer().Resolve<T>();
    }
    IUserProfile& Profile() { return Get<IUserProfile>(); }

    /// The files hold all that was written. Stepping settles too, as the driver's steps do.
    void Settle();
    void StepFor(Seconds time);
    /// Runs frames until the task ends, and closes the connection error popup as a player would.
    template <class T>
    T Await(const Task<T>& task) {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    void SignIn();
    /// Signs in, and loads the profile and the inventory.
    void Start();

    int Hints() { return Await(Get<IInventory>().GetCount(Hint)); }
    bool ChangeHints(int amount) { return Await(Get<IInventory>().MakeInventoryTransaction(Hint, amount)); }
    void Sync() { Await(Get<IInventory>().SyncCachedInventoryAsync()); }
    int HintsOnBackend();

    std::shared_ptr<FaultyFileSystem> disk;
    Engine engine;
    HeadlessLoop player{engine};
    std::shared_ptr<FaultyNetwork> network;

private:
    Engine::Options WithFaultyDisk(Engine::Options options);
    void StepUntil(const std::function<bool()>& done);
};

/// Launches, one after another, on one data folder. The test fails on any logged error that it has not taken.
class LaunchTest : public testing::Test {
protected:
    void TearDown() override;

    /// Ends the last launch, and begins one that has not signed in.
    Launch& Relaunch();
    void Restart() { Relaunch().Start(); }

    /// The names of the files in a folder of the device's.
    std::vector<std::string> FilesIn(const std::string& name) const;
    Path DeviceFile(const std::string& name) const { return folder / "device" / name; }

    log::Capture errors;
    TempDir folder;
    Engine::Options options = HeadlessOptions(folder.Path());
    std::unique_ptr<Launch> game;
};

}  // namespace quillon
