/*
 * Runs a frame loop on a virtual clock that each step moves on by one frame.
 */
#include "tests/support/LoopTest.h"

#include <cmath>

#include "engine/tasks/Workers.h"

namespace quillon {

LoopTest::LoopTest() : clock(std::make_shared<VirtualClock>(std::chrono::sys_days(2026y / 3 / 7) + 9h)) {
    loop.GetWorkers().SetLockstep(true);
}

void LoopTest::TearDown() {
    loop.Stop();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

void LoopTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the frame already sees its new time.
        clock->Advance(Frame);
        loop.RunFrame(Frame);
    }
}

void LoopTest::StepFor(Seconds time) {
    Step(static_cast<int>(std::lround(time / Frame)));
}

}  // namespace quillon
