/*
 * Runs whole engines to check how they shut down, react to focus and filter addresses. In the quit
 * test the parts write lines into one shared journal as they end, so the order of teardown can be
 * compared as a list. The other tests use the fixture's engine and collect what the application's
 * events report.
 */
#include "tests/support/EngineTest.h"

#include "engine/storage/IPreferences.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes a line into the journal when it dies.
auto Epitaph(Journal& journal, std::string line) {
    // The lambda keeps a reference, so the journal must outlive the subscription.
    return Subscription([&journal, line = std::move(line)] { journal.push_back(line); });
}

Task<> WaitHolding([[maybe_unused]] Subscription held) {
    // The coroutine's frame owns `held`, so its line is written when the unfinished task is
    // destroyed; being resumed fails the test.
    co_await Delay(1h);
    ADD_FAILURE() << "a task was resumed";
}

struct Service : IDisposable {
    Service(std::shared_ptr<Journal> into, std::shared_ptr<IPreferences> given)
        : journal(std::move(into)), preferences(std::move(given)) {}
    ~Service() override {
        journal->emplace_back("service");
        // Set during teardown, so the next engine finds it only if the preferences are stored
        // after this destructor has run.
        preferences->SetInt("last word", 7);
    }
    void Dispose() override { journal->emplace_back("dispose"); }

    std::shared_ptr<Journal> journal;
    std::shared_ptr<IPreferences> preferences;
};

struct View : Component {
    explicit View(std::shared_ptr<Journal> into) : journal(std::move(into)) {}
    void OnDestroy() override {
        journal->emplace_back("node");
        // Starts a task in the middle of teardown: it must be destroyed too, not left behind.
        WaitHolding(Epitaph(*journal, "late task")).Detach();
    }

    std::shared_ptr<Journal> journal;
};

TEST(EngineQuit, GoesInOrderAndKeepsTheLastPreferences) {
    const TempDir folder;
    const auto journal = std::make_shared<Journal>();
    Subscription onQuit;
    {
        Engine engine(HeadlessOptions(folder.Path()));
        Container& container = engine.GetContainer();
        container.Bind<Journal>().ToInstance(journal);
        container.Bind<IDisposable>().To<Service>().AsSingle().NonLazy();
        container.Start();
        engine.GetScene().Root().AddChild("View")->Add<View>(journal);
        WaitHolding(Epitaph(*journal, "task")).Detach();
        onQuit = engine.GetApplication().OnQuit.Subscribe([&] { journal->emplace_back("quit"); });
        engine.Quit();
    }
    EXPECT_THAT(*journal, ElementsAre("quit", "dispose", "task", "node", "late task", "service"));

    const Engine again(HeadlessOptions(folder.Path()));
    EXPECT_EQ(again.GetContainer().Resolve<IPreferences>()->GetInt("last word"), 7);
}

TEST_F(EngineTest, LosingTheFocusLetsGoAndPauses) {
    Journal heard;
    Subscriptions listening;
    const auto application = container.Resolve<IApplication>();
    listening += application->OnFocus.Subscribe([&](bool on) { heard.push_back(fmt::format("focus {}", on)); });
    listening += application->OnPause.Subscribe([&](bool on) { heard.push_back(fmt::format("pause {}", on)); });
    player.Press({10, 10});
    Step();

    // The first `true` and the second `false` change nothing, so four calls give one loss and one
    // return; the pause follows the loss and ends before the focus comes back.
    for (const bool focused : {true, false, false, true}) player.SetFocus(focused);
    Step();

    EXPECT_THAT(heard, ElementsAre("focus false", "pause true", "pause false", "focus true"));
    EXPECT_TRUE(scene.GetInput().Pointer().up);
}

TEST_F(EngineTest, OpensOnlyWebAndMailAddresses) {
    Journal opened;
    Application& application = engine.GetApplication();
    const auto listening = application.OnOpenUrl.Subscribe([&](const std::string& url) { opened.push_back(url); });

    // Schemes match in upper case too, while a leading space, a line break or a missing host is
    // refused.
    for (const char* url : {"https://a.invalid/?q=$(x)", "HTTP://a.invalid", "mailto:a@b.invalid", "file:///etc/passwd",
                            "javascript:x", "--help", " https://a.invalid", "https://a.invalid\nx", "https://", ""}) {
        application.OpenUrl(url);
    }

    EXPECT_THAT(opened, ElementsAre("https://a.invalid/?q=$(x)", "HTTP://a.invalid", "mailto:a@b.invalid"));
}

}  // namespace
}  // namespace quillon
