/*
 * Plays a synthetic tone through a playhead and examines the samples that come out. One test
 * measures length and frequency at several pitches; the other looks for jumps between neighbouring
 * samples across a loop, a pause and a stop. `Listen` appends, so successive calls form one
 * continuous record.
 */
#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/Playhead.h"
#include "tests/support/fakes/TestSounds.h"

namespace quillon {
namespace {

constexpr int Rate = 16000;
constexpr double Turn = 2 * std::numbers::pi;

/// A second of 200 Hz at half of full scale, recorded at half of `Rate`.
AudioClipPtr Tone() {
    std::string wav = SilentWav(1s);
    for (int frame = 0; frame < 8000; ++frame) {
        const auto sample = std::lround(16384 * std::sin(Turn * 200 * frame / 8000));
        // Samples are 16 bits, low byte first, after a header of 44 bytes.
        wav[44 + 2 * frame] = static_cast<char>(sample);
        wav[45 + 2 * frame] = static_cast<char>(sample >> 8);
    }
    return std::make_shared<AudioClip>("tone", wav);
}

/// Adds that many frames of the right channel to `heard`.
void Listen(Playhead& playhead, int frames, std::vector<float>& heard) {
    std::vector<float> stereo(2 * frames);
    playhead.AddTo(stereo, Rate);
    for (int frame = 0; frame < frames; ++frame) heard.push_back(stereo[2 * frame + 1]);
}

double Amplitude(const std::vector<float>& heard, double hertz) {
    std::complex<double> sum;
    // Correlates with a single frequency; twice the mean is that wave's amplitude, while others
    // largely cancel out.
    for (int i = 0; i < std::ssize(heard); ++i) sum += std::polar(1.0, Turn * hertz * i / Rate) * double{heard[i]};
    return 2 * std::abs(sum) / heard.size();
}

TEST(Playhead, SpeedSetsTheLengthAndWithTheToneThePitch) {
    struct Case {
        Pitch pitch;
        double hertz;
        int frames;
    };
    for (const auto [pitch, hertz, frames] :
         {Case{{}, 200, Rate}, {{2, 1}, 400, Rate / 2}, {{2, 0.5F}, 200, Rate / 2}, {{1, 1.5F}, 300, Rate}}) {
        Playhead playhead(Tone(), 0.5F, false);
        playhead.SetPitch(pitch);
        std::vector<float> heard;
        // All but the last frame, so that the next one must be the one that ends the clip.
        Listen(playhead, frames - 1, heard);
        EXPECT_TRUE(playhead.IsActive());
        Listen(playhead, 1, heard);
        EXPECT_TRUE(playhead.IsOver());
        EXPECT_NEAR(Amplitude(heard, hertz), 0.25, 0.02) << pitch.speed << " " << pitch.tone;
    }
}

TEST(Playhead, LoopsPausesAndStopsWithoutAClick) {
    Playhead playhead(Tone(), 1, true);
    std::vector<float> heard;
    // A period is 80 frames, so 20 beyond a whole second is a quarter turn.
    Listen(playhead, Rate + 20, heard);  // Up to a crest
    ASSERT_GT(heard.back(), 0.45F);
    playhead.SetPaused(true);
    Listen(playhead, 500, heard);
    EXPECT_EQ(heard.back(), 0);
    playhead.SetPaused(false);
    Listen(playhead, 470, heard);
    EXPECT_GT(std::abs(heard.back()), 0.3F);
    playhead.Stop();
    EXPECT_FALSE(playhead.IsActive());
    Listen(playhead, 500, heard);
    EXPECT_TRUE(playhead.IsOver());

    // The tone itself moves by up to 0.039 a frame, while a hard cut at the crest would jump by
    // nearly 0.5.
    for (std::size_t i = 1; i < heard.size(); ++i) ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 0.05F) << i;
}

}  // namespace
}  // namespace quillon
