/*
 * Runs a sequence of four commands, of which one throws and one cannot be built, and writes
 * starts, ends and progress into one string, so that a single comparison checks their order.
 */
#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Infrastructure/Commands/CommandSequence.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Slow final : ICommand {
    explicit Slow(std::shared_ptr<std::string> trace) : trace(std::move(trace)) {}

    Task<> ExecuteAsync(CancellationToken) override {
        *trace += "(";
        // Keeps the command open for a while, so a next one that did not wait would write between
        // the brackets.
        co_await Delay(1s);
        *trace += ")";
    }

    std::shared_ptr<std::string> trace;
};

struct Failing final : ICommand {
    Task<> ExecuteAsync(CancellationToken) override { throw std::runtime_error("no luck"); }
};

// The test's container binds no `IClock`, so building this command fails before it can run.
struct Unmakeable final : ICommand {
    explicit Unmakeable(const std::shared_ptr<IClock>&) {}
    Task<> ExecuteAsync(CancellationToken) override { return {}; }
};

using CommandSequenceTest = LoopTest;

TEST_F(CommandSequenceTest, RunsEachCommandOnceInTurnPastThoseThatFail) {
    const auto trace = std::make_shared<std::string>();
    Container container;
    container.Bind<std::string>().ToInstance(trace);
    CommandSequence sequence(container);
    sequence.Append<Slow>();
    sequence.Append<Failing>();
    sequence.Append<Unmakeable>();
    sequence.Append<Slow>();
    const auto watch =
        sequence.OnProgressChanged.Subscribe([&](int progress) { *trace += fmt::format(" {} ", progress); });

    sequence.Execute();
    // Long enough for both slow commands, which take 2 s together.
    StepFor(3s);
    // Finds nothing left to run: the string below has no second round.
    sequence.Execute();
    StepFor(3s);
    // Progress is raised after failed commands too: 0 after each of the first three and 100 after
    // the last.
    EXPECT_EQ(*trace, "() 0  0  0 () 100 ");
    EXPECT_THAT(errors.Take(),
                ElementsAre("Command Failing failed with exception: no luck", HasSubstr("Command Unmakeable failed")));
}

}  // namespace
}  // namespace quillon
