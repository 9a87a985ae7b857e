/*
 * Feeds pointer and key events to an `Input` and compares what the game sees with the raw state
 * while a hold is in force. A check on a button follows a `BeginFrame`, which is what turns fed
 * events into a frame's state.
 */
#include <gtest/gtest.h>

#include "engine/scene/Input.h"

namespace quillon {
namespace {

struct Seen {
    bool down, held, up;
    bool operator==(const Seen&) const = default;
};

Seen Of(ButtonState state) {
    return {state.down, state.held, state.up};
}

TEST(InputTest, AHoldEndsAPressUnderWayAndHidesTheNextOnesWholly) {
    Input input;
    input.FeedPointerButton(true);
    input.BeginFrame();
    EXPECT_EQ(Of(input.Pointer()), (Seen{true, true, false}));

    auto hold = input.Hold();
    input.BeginFrame();
    EXPECT_EQ(Of(input.Pointer()), (Seen{false, false, true})) << "the game's drag must end";
    EXPECT_EQ(Of(input.RawPointer()), (Seen{false, true, false}));

    // Both events go in before one frame, so two frames are checked: neither the release nor the
    // new press may leak through.
    input.FeedPointerButton(false);
    input.FeedPointerButton(true);
    input.FeedKey(Key::Back, true);
    for (int frame = 0; frame < 2; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(Of(input.Pointer()), (Seen{false, false, false}));
        EXPECT_EQ(Of(input.GetKey(Key::Back)), (Seen{false, false, false}));
    }
    EXPECT_TRUE(input.RawKey(Key::Back).held);

    // A press that began under the hold is not the game's, even once the hold is gone.
    hold = {};
    input.BeginFrame();
    EXPECT_EQ(Of(input.Pointer()), (Seen{false, false, false}));
    input.FeedPointerButton(false);
    input.BeginFrame();
    EXPECT_EQ(Of(input.Pointer()), (Seen{false, false, false}));

    // With the old press released, the first press that begins after the hold is the game's again.
    input.FeedPointerButton(true);
    input.BeginFrame();
    EXPECT_EQ(Of(input.Pointer()), (Seen{true, true, false}));
    EXPECT_FALSE(input.IsHeld());
}

}  // namespace
}  // namespace quillon
