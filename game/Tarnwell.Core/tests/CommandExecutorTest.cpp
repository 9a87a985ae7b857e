/*
 * Runs scripted commands through an executor and compares what happened, in order, with an
 * expected story. The fixture's subscriptions write the executor's events into the story, and the
 * commands add their own undo to the same list, so the order between the two is checked as well.
 * Logged errors are checked apart from it.
 */
#include "game/Tarnwell.Core/src/Feature/BaseCommandExecutor.h"
#include "game/Tarnwell.Core/src/Infrastructure/Commands/BaseCommand.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

enum class Does { Succeed, Fail, Wait, NotRun };

// The using declarations make the reports public, so that a test can end a waiting command by
// hand.
struct Scripted : BaseCommand {
    using BaseCommand::ReportProgress;
    using BaseCommand::ReportSuccess;

    // Succeed and Fail report before Execute returns, so such commands run to their end within
    // StartExecution. Wait reports nothing and leaves the executor at this command.
    void Execute() override {
        if (does == Does::Succeed) ReportSuccess();
        if (does == Does::Fail) ReportFailure(std::make_exception_ptr(std::runtime_error("no luck")));
    }
    void Undo() override { story->push_back("undo " + Description); }
    bool IsAvailable() const override { return does != Does::NotRun; }
    int Priority() const override { return priority; }

    int priority = 0;
    Does does = Does::Succeed;
    // Points into the fixture, which has to outlive the command. Undo follows it unchecked, so
    // commands are made through Command(), which sets it.
    std::vector<std::string>* story = nullptr;
};

class CommandExecutorTest : public LoopTest {
protected:
    CommandExecutorTest() {
        const auto tell = [this](const std::string& what) {
            // Takes `what` by copy, since the handler outlives this call. The trailing pack
            // swallows the extra arguments of events that carry more than the command.
            return [this, what](const auto& command, const auto&...) { story.push_back(what + command->Description); };
        };
        listening += executor->OnCommandStartedExecution.Subscribe(tell("start "));
        listening += executor->OnCommandCompleted.Subscribe(tell("done "));
        listening += executor->OnCommandFailed.Subscribe(tell("failed "));
        listening += executor->OnCommandProgressChanged.Subscribe(tell("progress "));
        listening +=
            executor->OnAllCompleted.Subscribe([this](bool good) { story.emplace_back(good ? "good" : "bad"); });
    }

    std::shared_ptr<Scripted> Command(std::string name, int priority, Does does = Does::Succeed) {
        auto command = std::make_shared<Scripted>();
        command->Description = std::move(name);
        command->priority = priority;
        command->does = does;
        command->story = &story;
        return command;
    }

    std::vector<std::string> Run(std::vector<ICommandExecutor::Command> commands) {
        // Leaves just this run's events in the result. With a waiting command the returned copy
        // ends early, and later events are found in `story` itself.
        story.clear();
        executor->Initialize(std::move(commands));
        executor->StartExecution();
        return story;
    }

    std::shared_ptr<ICommandExecutor> executor = std::make_shared<BaseCommandExecutor>();
    std::vector<std::string> story;
    // Declared after the story and the executor, so it is destroyed before them.
    Subscriptions listening;
};

TEST_F(CommandExecutorTest, RunsByPriorityAndGoesOnAfterUndoingAFailure) {
    // "b" has the lowest number and goes first, "d" is passed over without an event, and "a" and
    // "c", equal at 5, keep their given order. The failure does not stop the rest, but turns the
    // final result bad.
    EXPECT_THAT(Run({Command("a", 5), Command("b", 1, Does::Fail), Command("c", 5), Command("d", 2, Does::NotRun)}),
                ElementsAre("start b", "failed b", "undo b", "start a", "done a", "start c", "done c", "bad"));
    EXPECT_THAT(errors.Take(), ElementsAre("Command failed! b with message no luck"));

    // A command that is not available does not spoil the result; a null one, below, does, though
    // "a" still runs.
    EXPECT_THAT(Run({Command("a", 1, Does::NotRun)}), ElementsAre("good"));
    EXPECT_THAT(Run({Command("a", 1), nullptr}), ElementsAre("start a", "done a", "bad"));
    EXPECT_THAT(errors.Take(), ElementsAre("Found null command!"));
}

TEST_F(CommandExecutorTest, WaitsForACommandAndHearsItsEndOnce) {
    const auto first = Command("a", 1, Does::Wait);
    const auto second = Command("b", 2, Does::Wait);
    Run({first, second});
    first->ReportProgress(0.5F);
    first->ReportSuccess();
    // A repeated report has to be ignored: it neither adds a second "done a" nor moves the index
    // past 1.
    first->ReportSuccess();
    EXPECT_EQ(executor->CurrentCommandIndex(), 1);
    // The executor goes while "b" is still waiting. The report that follows must find no one, so
    // the story has no "done b".
    executor.reset();
    second->ReportSuccess();
    EXPECT_THAT(story, ElementsAre("start a", "progress a", "done a", "start b"));
}

}  // namespace
}  // namespace quillon
