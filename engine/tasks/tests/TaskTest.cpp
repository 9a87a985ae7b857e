/*
 * Drives tasks frame by frame through the LoopTest fixture. The tests check in which frame a wait
 * ends, who gets a failure or a cancellation, and that dropped tasks leave no poll or reference
 * behind. The frame counts rest on frames of a sixtieth of a second.
 */
#include <thread>

#include "engine/tasks/Combinators.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tasks = LoopTest;

Task<int> Doubled(Task<int> value) {
    co_return 2 * co_await value;
}

Task<> FailAfter(Seconds time) {
    co_await Delay(time);
    throw std::runtime_error("boom");
}

/// Counts frames into a number that outlives it.
class Counter : public TaskOwner {
public:
    Task<> CountAsync(std::shared_ptr<int> count, int until) {
        // The poll captures a bare this, so it must stop before the counter dies; count may be
        // read afterwards.
        co_await WaitUntil([this, count, until] { return (*count += step_) >= until; });
    }

    Task<> DieMidwayAsync(std::unique_ptr<Counter>* self) {
        co_await NextFrame();
        self->reset();
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its owner's death";
    }

private:
    int step_ = 1;
};

TEST_F(Tasks, ACompletionSourceResumesAllItsWaitersInline) {
    const CompletionSource<int> source;
    const auto first = Doubled(source.GetTask());
    // Waits on the first task, so one SetResult has to run through both: 3 becomes 6, then 12.
    const auto second = Doubled(first);
    EXPECT_FALSE(first.IsDone());

    EXPECT_TRUE(source.SetResult(3));
    EXPECT_FALSE(source.SetResult(4));
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsLogged) {
    EXPECT_THROW(Await(FailAfter(0s)), std::runtime_error);
    CancellationSource cancellation;
    [](CancellationToken token) -> Task<> { co_await Delay(1s, token); }(cancellation.Token()).Detach();
    cancellation.Cancel();
    FailAfter(0s).Detach();
    // The cancelled delay notices at this step's poll, the same step in which the zero delay ends
    // and its task throws.
    Step();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Tasks, DelaysTakeWholeFramesOfTheirOwnKindOfTime) {
    // At 60 frames a second 200 ms is 12 frames; at half scale it takes 24, and unscaled time runs
    // on at scale 0.
    const struct {
        Seconds time;
        TimeMode mode;
        double scale;
        int frames;
    } cases[] = {{0s, TimeMode::Scaled, 1, 1},
                 {3ms, TimeMode::Scaled, 1, 1},
                 {200ms, TimeMode::Scaled, 1, 12},
                 {200ms, TimeMode::Scaled, 0.5, 24},
                 {200ms, TimeMode::Unscaled, 0, 12}};
    for (const auto& [time, mode, scale, frames] : cases) {
        loop.SetTimeScale(scale);
        const auto start = loop.FrameNumber();
        Await(Delay(time, {}, mode));
        EXPECT_EQ(loop.FrameNumber() - start, frames);
    }
}

TEST_F(Tasks, NextFrameSkipsTheRestOfThisOneAndEndOfFrameDoesNot) {
    Task<> next, end;
    // Both waits start in the input phase, ahead of this frame's update, so NextFrame must hold
    // out through a poll in its own frame.
    loop.Poll(FramePhase::Input, [&] {
        next = NextFrame();
        end = EndOfFrame();
        return false;
    });
    Step();
    EXPECT_TRUE(end.IsDone());
    EXPECT_FALSE(next.IsDone());
    Step();
    EXPECT_TRUE(next.IsDone());
}

TEST_F(Tasks, ASharedOwnerLivesUntilItsTaskEnds) {
    auto owner = std::make_shared<Counter>();
    const std::weak_ptr weak = owner;
    // Gives away the only strong reference here, so that just the running task keeps the counter
    // alive until its third poll.
    std::exchange(owner, nullptr)->CountAsync(std::make_shared<int>(), 3).Detach();
    Step(2);
    EXPECT_FALSE(weak.expired());
    Step();
    EXPECT_TRUE(weak.expired());
}

TEST_F(Tasks, APlainOwnersDeathStopsItsPollsAndCancelsItsWaiters) {
    const auto count = std::make_shared<int>();
    auto owner = std::make_unique<Counter>();
    // Started first, so it is polled once in the first frame before the other task destroys their
    // owner; count then stays at 1.
    const auto counting = WasCancelled(owner->CountAsync(count, 100));
    const auto dying = WasCancelled(owner->DieMidwayAsync(&owner));
    Step(5);
    EXPECT_TRUE(counting.Result());
    EXPECT_TRUE(dying.Result());
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(loop.TaskCount(), 0U);
    EXPECT_EQ(loop.PollCount(FramePhase::Update), 0U);
}

TEST_F(Tasks, StoppingFreesSuspendedTasksWithoutResumingThem) {
    const CompletionSource<> never;
    const auto count = std::make_shared<int>();
    [](Task<> inner, Task<> other) -> Task<> {
        try {
            co_await WhenAny({inner, other});
        } catch (...) {
            ADD_FAILURE() << "resumed with a failure";
        }
        ADD_FAILURE() << "resumed";
    }(std::make_shared<Counter>()->CountAsync(count, 100), never.GetTask())
                                          .Detach();

    loop.Stop();
    never.SetResult();
    // A task or poll left behind would still hold a copy of count.
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(Tasks, CancellationReachesLinkedSourcesAndTheirCallbacks) {
    CancellationSource parent;
    int calls = 0;
    const auto token = CancellationSource::Linked({{}, parent.Token()}).Token();
    const auto kept = token.Register([&] { ++calls; });
    // Ended at once, so the cancellation must not add its 10.
    token.Register([&] { calls += 10; }).Reset();
    const auto wait = WithCancellation(CompletionSource<int>().GetTask(), token);

    const auto fresh = parent.Restart();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(wait.Result(), OperationCancelled);
    EXPECT_THROW(NextFrame(token).Result(), OperationCancelled);
    EXPECT_TRUE(CancellationSource::Linked({token}).IsCancelled());
    EXPECT_FALSE(fresh.IsCancelled());
}

TEST_F(Tasks, CombinedWaitsEndWithTheTaskThatDecidesThem) {
    // An empty task does not hold up the others, so the longest delay decides: 2 s, or 120 frames.
    Await(WhenAll({Delay(1s), Task<>(), Delay(2s)}));
    EXPECT_EQ(loop.FrameNumber(), 120);
    EXPECT_THROW(Await(WhenAll({Delay(1h), FailAfter(1s)})), std::runtime_error);
    EXPECT_EQ(Await(WhenAny({Delay(2s), Delay(1s)})), 1U);
    Step();
    EXPECT_EQ(loop.PollCount(FramePhase::Update), 0U);
}

TEST_F(Tasks, APeriodicTimerTicksAtOnceCatchesUpAndStopsFromWithin) {
    int ticks = 0;
    Subscription timer;
    timer = PeriodicTimer(100ms, [&] {
        if (++ticks == 15) timer.Reset();
    });
    EXPECT_EQ(ticks, 1);
    StepFor(1s);
    EXPECT_EQ(ticks, 11);
    // This frame owes twenty ticks, but the fifteenth overall resets the timer and ends the
    // catching up after four.
    loop.RunFrame(2s);
    EXPECT_EQ(ticks, 15);
}

TEST_F(Tasks, WorkersReportOnALaterFrameAndStopWithTheLoop) {
    const auto answer = RunOnWorker([](std::stop_token) { return 42; });
    const auto failure = RunOnWorker([](std::stop_token) { throw std::runtime_error("boom"); });
    // Even a job that is over already reports only from the loop.
    EXPECT_FALSE(answer.IsDone());
    Step();
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_THROW(failure.Result(), std::runtime_error);

    const auto endless = RunOnWorker([](const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
    });
    // Sets the stop token, without which the job would spin for ever; a stopped job does not
    // report.
    loop.Stop();
    EXPECT_FALSE(endless.IsDone());
}

}  // namespace
}  // namespace quillon
