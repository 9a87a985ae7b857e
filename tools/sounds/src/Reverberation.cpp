#include "tools/sounds/src/Reverberation.h"

#include <array>
#include <cmath>

namespace quillon {
namespace {

/// In which the echoes fall by 60 dB.
constexpr double RingSeconds = 1.3;
constexpr double AbsorbedAboveHertz = 3500;
// With no simple ratio between them, so that the room has no pitch of its own.
constexpr std::array EchoSeconds{0.0253, 0.0293, 0.0337, 0.0379, 0.0431, 0.0467};
constexpr std::array ScatterSeconds{0.0113, 0.0059, 0.0019};

/// Adds an echo that repeats, a little duller each time.
void AddEchoes(std::vector<float>& wet, const std::vector<float>& dry, double delay, int rate) {
    std::vector<double> line(std::lround(delay * rate));
    const double feedback = std::pow(0.001, delay / RingSeconds);
    const double smoothing = std::exp(-6.283 * AbsorbedAboveHertz / rate);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % line.size()];
        dulled = std::lerp(slot, dulled, smoothing);
        wet[i] += dulled / EchoSeconds.size();
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears each echo into many, and leaves every pitch as loud as it was.
void Scatter(std::vector<float>& wet, double delay, int rate) {
    constexpr double Feedback = 0.6;
    std::vector<double> line(std::lround(delay * rate));
    for (std::size_t i = 0; i < wet.size(); ++i) {
        double& slot = line[i % line.size()];
        const double delayed = slot;
        slot = wet[i] + Feedback * delayed;
        wet[i] = delayed - Feedback * slot;
    }
}

}  // namespace

void AddReverberation(std::vector<float>& samples, double amount, int rate) {
    samples.resize(samples.size() + std::lround(2 * RingSeconds * rate));
    std::vector<float> wet(samples.size());
    for (const double delay : EchoSeconds) AddEchoes(wet, samples, delay, rate);
    for (const double delay : ScatterSeconds) Scatter(wet, delay, rate);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += amount * wet[i];
}

}  // namespace quillon
