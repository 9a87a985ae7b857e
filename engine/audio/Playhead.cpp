/*
 * Mixes one clip into a stereo buffer, resampled to the output's rate. Each frame moves the gain
 * toward its target, reads the clip at a fractional position and then advances that position. The
 * setters only store values, which take effect in the next mixing call.
 */
#include "engine/audio/Playhead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillon {
namespace {

constexpr Seconds FullRamp = 8ms;
constexpr Seconds Grain = 80ms;

double Fraction(double value) {
    return value - std::floor(value);
}

}  // namespace

Playhead::Playhead(AudioClipPtr clip, float volume, bool loop) : clip_(std::move(clip)), volume_(volume), loop_(loop) {}

void Playhead::AddTo(std::span<float> stereo, int rate) {
    const bool halting = paused_ || stopped_;
    const float wanted = halting ? 0 : volume_;
    // The most the gain may move in one frame: at a rate of 48000 it is 1/384, so a full swing
    // takes 384 frames.
    const auto ramp = static_cast<float>(1 / (FullRamp.count() * rate));
    const double step = static_cast<double>(pitch_.speed) * clip_->SampleRate() / rate;
    // The heads' offset grows by step * (tone - 1) a frame, so at a tone of 1.5 they read at 1.5
    // times the step.
    const double grainStep = step * (pitch_.tone - 1) / (Grain.count() * clip_->SampleRate());
    const auto frames = static_cast<double>(clip_->FrameCount());
    // A clip's own attack is not to be softened.
    if (position_ == 0) gain_ = wanted;

    // A halted clip moves on until its fade is done, then holds its position.
    for (std::size_t at = 0; at + 1 < stereo.size() && !(halting && gain_ == 0); at += 2) {
        gain_ = std::clamp(wanted, gain_ - ramp, gain_ + ramp);
        for (const int channel : {0, 1}) {
            stereo[at + channel] += gain_ * (pitch_.tone == 1 ? Read(position_, channel) : ReadShifted(channel));
        }
        position_ += step;
        grainPhase_ = Fraction(grainPhase_ + grainStep);
        if (!loop_ && position_ >= frames) {
            stopped_ = true;
            gain_ = 0;
            return;
        }
    }
}

float Playhead::Read(double position, int channel) const {
    const std::int64_t frames = clip_->FrameCount();
    const auto sample = [&](std::int64_t frame) {
        // The second remainder is for positions before the start, which a shifted head can reach:
        // with 8000 frames, -1 becomes 7999.
        if (loop_) frame = (frame % frames + frames) % frames;
        return frame >= 0 && frame < frames ? clip_->Sample(frame, channel) : 0;
    };
    const auto before = static_cast<std::int64_t>(std::floor(position));
    return std::lerp(sample(before), sample(before + 1), static_cast<float>(Fraction(position)));
}

// Two heads drift through a grain around the position, half a grain apart. Each is silent as it jumps back.
float Playhead::ReadShifted(int channel) const {
    float sum = 0;
    for (const double phase : {grainPhase_, Fraction(grainPhase_ + 0.5)}) {
        const double offset = (phase - 0.5) * Grain.count() * clip_->SampleRate();
        // The two weights add up to 1: at phases 0.2 and 0.7 they are 0.4 and 0.6.
        sum += static_cast<float>(1 - std::abs(2 * phase - 1)) * Read(position_ + offset, channel);
    }
    return sum;
}

}  // namespace quillon
