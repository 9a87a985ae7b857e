#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// A frame loop on a virtual clock. The test fails on any logged error that it has not taken from `errors`.
class LoopTest : public testing::Test {
protected:
    static constexpr Seconds Frame{1.0 / 60};

    LoopTest();

    /// Ends all tasks before the fixture's members die, as quitting does.
    void TearDown() override;

    void Step(int frames = 1);
    void StepFor(Seconds time);

    /// Runs frames until the task ends, and gives its result. Throws after two minutes of game time.
    template <class T>
    T Await(const Task<T>& task) {
        for (int frame = 0; frame < 120 * 60 && !task.IsDone(); ++frame) Step();
        return task.Result();
    }

    log::Capture errors;
    std::shared_ptr<VirtualClock> clock;
    FrameLoop loop;
};

}  // namespace quillon
