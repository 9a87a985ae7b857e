/*
 * Checks the synthesiser from outside, by the pitch and timing of the samples it returns and by
 * the messages of its exceptions.
 */
#include <gmock/gmock.h>

#include "tools/sounds/src/Synthesiser.h"

namespace quillon {
namespace {

// Without damping the wave holds its level, so its cycles can be counted to the end of a note.
const Instruments Sine{{"sine", {.partials = {{.damping = 0}}}}};

TEST(Synthesiser, PlaysEachNoteInTuneAndInTime) {
    const Phrase phrase{.instrument = "sine", .notes = "A4 . | C6", .step = 1, .length = 1};
    const auto samples = Synthesise({.phrases = {phrase}, .rate = 8000}, Sine);
    const auto cyclesIn = [&](int second) {
        // Counts upward crossings of zero, one to a cycle. C6 falls in second 2 because the rest
        // takes a step and the bar line does not.
        int cycles = 0;
        for (int i = second * 8000 + 1; i < (second + 1) * 8000; ++i)
            cycles += samples.at(i - 1) < 0 && samples.at(i) > 0;
        return cycles;
    };
    EXPECT_NEAR(cyclesIn(0), 440, 2);
    EXPECT_EQ(cyclesIn(1), 0);
    EXPECT_NEAR(cyclesIn(2), 1046.5, 2);
}

TEST(Synthesiser, RefusesWithTheReason) {
    // The lone rest adds no samples at all. At -1 decibels the root mean square would be 0.89,
    // which puts a sine's peak near 1.26.
    const std::pair<Recipe, std::string> cases[]{
        {{.phrases = {{.instrument = "tuba", .notes = "C4"}}}, "no instrument tuba"},
        {{.phrases = {{.instrument = "sine", .notes = "C4+F#4"}}}, "\"F#4\" is not a note"},
        {{.phrases = {{.instrument = "sine", .notes = "C4", .start = -1}}}, "start is out of range"},
        {{.phrases = {{.instrument = "sine", .notes = "."}}}, "silent"},
        {{.phrases = {{.instrument = "sine", .notes = "C4"}}, .loudness = -1}, "clip"},
    };
    for (const auto& [recipe, reason] : cases) {
        EXPECT_THAT([&] { Synthesise(recipe, Sine); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace quillon
