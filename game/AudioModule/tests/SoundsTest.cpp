/*
 * Loads each sound that AudioParams names from the built resources and measures its samples for
 * length, loudness, offset and clicks. Effects are held to one set of limits, and the background
 * music to its own, with its loop point tested as well.
 */
#include <cmath>
#include <numeric>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/SoundLibrary.h"
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/UserFolders.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"

// The sounds that the build has made, measured.
namespace quillon {
namespace {

using Samples = std::vector<double>;

// Reads the header's text, so a new constant is tested without being listed here. The set merges
// names that share a path.
std::set<std::string> NamedSounds() {
    const std::string header = DiskFileSystem().Read(QUILLON_AUDIO_PARAMS).value();
    const std::regex path("Audio/[-_a-z0-9]+");
    return {std::sregex_token_iterator(header.begin(), header.end(), path), std::sregex_token_iterator()};
}

AudioClipPtr Load(const std::string& key) {
    auto clip = SoundLibrary(ShareFolder() / "resources").Load(key);
    if (!clip) throw std::runtime_error(key + " has no recipe");
    return clip;
}

Samples SamplesOf(const AudioClip& clip) {
    Samples samples(clip.FrameCount());
    for (std::int64_t i = 0; i < clip.FrameCount(); ++i) samples[i] = clip.Sample(i);
    return samples;
}

double Peak(std::span<const double> samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// In decibels below full scale, of windows that overlap by three quarters.
Samples Levels(const Samples& samples, std::size_t window) {
    Samples levels;
    // The window must be at least 4 samples, or the step would be 0 and the loop endless. A clip
    // shorter than the window gives no levels at all.
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 4) {
        const auto part = std::span(samples).subspan(at, window);
        // The mean square in decibels: a steady 0.1 has a mean square of 0.01, which gives -20.
        levels.push_back(10 * std::log10(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) / window));
    }
    return levels;
}

/// The greatest fourth difference. Soft tones all but vanish in it, and a jump shows at three times its size.
double Roughness(Samples samples) {
    // Works in place on its own copy. A jump of 1 turns into 1, -3, 3, -1, hence the factor of
    // three. The first four values are not full differences, because each pass keeps the first
    // element, so they are skipped below.
    for (int order = 0; order < 4; ++order) std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
    return Peak(std::span(samples).subspan(4));
}

TEST(Sounds, EveryEffectIsCleanEvenAndItsOwn) {
    auto keys = NamedSounds();
    ASSERT_EQ(keys.erase(AudioParams::GameplayBackground), 1);
    ASSERT_TRUE(keys.contains(AudioParams::ImprovePictureCompleted));
    std::set<Samples> distinct;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto clip = Load(key);
        Samples samples = SamplesOf(*clip);
        EXPECT_LT(clip->Length(), 4s);
        EXPECT_LT(Peak(samples), 0.5);
        // Compares the loudest tenth of a second, which must lie between -26.5 and -17.5.
        EXPECT_NEAR(std::ranges::max(Levels(samples, clip->SampleRate() / 10)), -22, 4.5);
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.001);
        EXPECT_TRUE(distinct.insert(samples).second);

        // Silence on both sides makes a clip that starts or ends away from zero show up as a jump.
        samples.insert(samples.begin(), 8, 0);
        samples.insert(samples.end(), 8, 0);
        EXPECT_LT(Roughness(samples), 0.015);
    }
}

TEST(Sounds, TheMusicIsALongCalmLoopWithNoSeam) {
    const auto clip = Load(AudioParams::GameplayBackground);
    Samples samples = SamplesOf(*clip);
    EXPECT_GE(clip->Length(), 30s);
    EXPECT_LT(Peak(samples), 0.5);
    const double roughness = Roughness(samples);
    EXPECT_LT(roughness, 0.015);

    // Turning the loop by half brings its end and its start together in the middle, where a click
    // at the seam would raise the roughness.
    std::ranges::rotate(samples, samples.begin() + std::ssize(samples) / 2);
    EXPECT_LE(Roughness(samples), roughness);
    const auto [quietest, loudest] = std::ranges::minmax(Levels(samples, clip->SampleRate() / 2));
    EXPECT_NEAR(loudest, -22, 4);
    EXPECT_LT(loudest - quietest, 10);
}

}  // namespace
}  // namespace quillon
