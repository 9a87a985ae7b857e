/*
 * Renders a recipe by adding up sine waves. The notes of all phrases are mixed into one buffer
 * that grows to fit them, and the later stages change that buffer in place. Ranges are checked
 * before a phrase is rendered, because its length sizes the buffers and the instrument's attack
 * and release are divisors.
 */
#include "tools/sounds/src/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

#include "tools/sounds/src/Reverberation.h"
#include "tools/sounds/src/Score.h"

namespace quillon {
namespace {

using std::numbers::pi;

/// Anything higher is shrill, and is left out.
constexpr double HighestHertz = 6000;
constexpr double LoudnessWindow = 0.1;
constexpr float Inaudible = 0.0004F;
constexpr double LastFade = 0.02;

/// From 0 to 1, with no corner at either end.
double Rise(double fraction) {
    return fraction >= 1 ? 1 : (1 - std::cos(pi * fraction)) / 2;
}

void AddPartial(std::span<float> out, double hertz, const Partial& partial, const Phrase& phrase, int rate) {
    // At a rate of 8000 the limit is 2000 Hz, half of what that rate can carry, which leaves room
    // for a slide from up to an octave above.
    if (hertz > std::min(HighestHertz, rate / 4.0)) return;
    // The factor for one sample: multiplied up over the whole note at a damping of 1, it comes to
    // 0.001, which is -60 dB.
    const double decay = std::pow(0.001, partial.damping / out.size());
    const std::size_t slideFrames = phrase.slide == 0 ? 0 : out.size() / 4;

    // A point that spirals inward traces a fading sine wave, at one multiplication a sample.
    std::complex<double> point = partial.gain * phrase.gain;
    std::complex<double> turn;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The turn changes only during the slide and settles at `slideFrames`, where `away` is 0.
        // Without a slide it is set once, at the first sample, and the division by `slideFrames`
        // is never reached.
        if (i <= slideFrames) {
            // With a slide of 12, a note starts an octave high, and halfway through the slide it
            // is 0.25 * 12 = 3 semitones high.
            const double away = i < slideFrames ? std::pow(1 - static_cast<double>(i) / slideFrames, 2) : 0;
            turn = std::polar(decay, 2 * pi * hertz * std::exp2(away * phrase.slide / 12) / rate);
        }
        // The point starts on the real axis, so the wave starts at zero.
        out[i] += static_cast<float>(point.imag());
        point *= turn;
    }
}

void AddPhrase(std::vector<float>& mix, const Phrase& phrase, const Instrument& instrument, int rate) {
    // One envelope serves the whole phrase, as its notes are equally long.
    std::vector<float> envelope(std::lround(phrase.length * rate));
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        envelope[i] = Rise(time / instrument.attack) * Rise((phrase.length - time) / instrument.release);
    }
    for (const Note& note : ReadNotes(phrase)) {
        std::vector<float> tone(envelope.size());
        for (const Partial& partial : instrument.partials) {
            AddPartial(tone, note.hertz * partial.ratio, partial, phrase, rate);
        }
        const std::size_t start = std::lround(note.time * rate);
        // Never shortens the mix, so phrases may overlap and come in any order.
        mix.resize(std::max(mix.size(), start + tone.size()));
        for (std::size_t i = 0; i < tone.size(); ++i) mix[start + i] += tone[i] * envelope[i];
    }
}

// With a length of 8000, sample 8100 is added to sample 100, and a tail longer than the loop goes
// round again. A sound shorter than the loop is padded with silence.
void WrapAround(std::vector<float>& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Keeps a running sum of squares over the window to find the loudest stretch. At -20 decibels its
// root mean square becomes 0.1. A sound shorter than the window is still averaged over all of it.
void SetLoudness(std::vector<float>& samples, double decibels, int rate) {
    const std::size_t window = std::lround(LoudnessWindow * rate);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    if (most == 0) throw std::invalid_argument("it is silent");

    const double gain = std::pow(10, decibels / 20) / std::sqrt(most / window);
    for (float& sample : samples) {
        sample *= gain;
        // Written as a negation so that a NaN is refused too.
        if (!(std::abs(sample) < 1)) throw std::invalid_argument("it would clip at this loudness");
    }
}

void TrimTail(std::vector<float>& samples, int rate) {
    const std::size_t fade = std::lround(LastFade * rate);
    const auto lastHeard = std::find_if(samples.rbegin(), samples.rend(), [](float x) { return x > Inaudible; });
    samples.resize(samples.rend() - lastHeard + fade);
    // Counts back from the end, so the very last sample becomes zero. The resize has left at least
    // `fade` samples to step through.
    for (std::size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= Rise(static_cast<double>(i) / fade);
}

void RequireWithin(double value, double least, double most, const std::string& what) {
    if (value < least || value > most) throw std::invalid_argument(what + " is out of range");
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe, const Instruments& instruments) {
    RequireWithin(recipe.rate, 8000, 96000, "rate");
    if (recipe.loop != 0) RequireWithin(recipe.loop, 1, 600, "loop");

    std::vector<float> samples;
    for (const Phrase& phrase : recipe.phrases) {
        const auto instrument = instruments.find(phrase.instrument);
        if (instrument == instruments.end()) throw std::invalid_argument("there is no instrument " + phrase.instrument);
        RequireWithin(instrument->second.attack, 0.001, 10, "the attack of " + phrase.instrument);
        RequireWithin(instrument->second.release, 0.001, 10, "the release of " + phrase.instrument);
        RequireWithin(phrase.start, 0, 600, "start");
        RequireWithin(phrase.step, 0, 10, "step");
        RequireWithin(phrase.length, 0.01, 20, "length");
        AddPhrase(samples, phrase, instrument->second, recipe.rate);
    }

    // The order matters: the reverberation's tail must exist before it can wrap around, wrapping
    // changes the loudness, and `Inaudible` is measured against the final level. A loop is not
    // trimmed, since it must keep its exact length.
    if (recipe.room > 0) AddReverberation(samples, recipe.room, recipe.rate);
    if (recipe.loop > 0) WrapAround(samples, std::lround(recipe.loop * recipe.rate));
    SetLoudness(samples, recipe.loudness, recipe.rate);
    if (recipe.loop == 0) TrimTail(samples, recipe.rate);
    return samples;
}

}  // namespace quillon
