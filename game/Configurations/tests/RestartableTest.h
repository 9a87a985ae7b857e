/*
 * Runs the game headless inside a test and lets it be quit and launched again on one data folder.
 * `Launch` builds a new engine and loop from `options`, `Get` resolves services from that engine,
 * and the waiting helpers step frames until a task or condition is done. Nothing can be resolved
 * or stepped before the first `Launch`, which is left to the derived test.
 */
#pragma once

#include <optional>

#include "app/Modules.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/UserProfile/src/Infrastructure/IPlayFabUserIdHolder.h"
#include "tests/support/EngineTest.h"

namespace quillon {

/// Every module installed and none started, on a data folder that outlives a launch. The test fails on any logged
/// error that it has not taken from `errors`.
class RestartableTest : public testing::Test {
protected:
    struct Account : IPlayFabUserIdHolder {
        std::optional<std::string> UserId() const override { return id; }
        std::string id = "ALICE";
    };

    // Quits before looking at the errors, so that those logged during shutdown count too.
    void TearDown() override {
        Quit();
        EXPECT_THAT(errors.Take(), testing::IsEmpty());
    }

    virtual void Launch() {
        Quit();
        player_.emplace(engine_.emplace(options));
        engine_->GetContainer().Bind<IPlayFabUserIdHolder>().ToInstance(account).AsOverride();
        InstallModules(engine_->GetContainer());
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return engine_->GetContainer().Resolve<T>();
    }

    IConfigurationsManager& Manager() { return *Get<IConfigurationsManager>(); }

    /// As a returning player.
    Task<> StartLoad(const std::string& segment = "", const CancellationToken& token = {}) {
        return Manager().LoadCollections(segment, "", "", false, token);
    }
    void Load(const std::string& segment = "") { Await(StartLoad(segment)); }

    /// Throws after five minutes of game time.
    void StepUntil(const std::function<bool()>& condition) {
        // The condition is checked before a frame is stepped, so one that already holds costs no
        // frame. The limit is 300 * 60 = 18000 frames.
        for (int frame = 0; !condition(); ++frame) {
            if (frame == 300 * 60) throw std::runtime_error("The wait never ended");
            player_->Step(1);
        }
    }
    void Step(int frames) { player_->Step(frames); }

    template <class T>
    T Await(const Task<T>& task) {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    log::Capture errors;
    std::shared_ptr<Account> account = std::make_shared<Account>();
    TempDir dataFolder;
    // Reads `dataFolder`, so it has to be declared after it.
    Engine::Options options = HeadlessOptions(dataFolder.Path());

private:
    void Quit() {
        // The loop was built from the engine, so it goes first.
        player_.reset();
        engine_.reset();
    }

    std::optional<Engine> engine_;
    std::optional<HeadlessLoop> player_;
};

}  // namespace quillon
