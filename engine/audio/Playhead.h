#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pitch.h"

namespace quillon {

/// A place in a clip that moves on as it is heard. It reads the clip's own samples, so playing copies nothing.
class Playhead {
public:
    Playhead(AudioClipPtr clip, float volume, bool loop);

    /// Adds what comes next to left and right samples in turn, `rate` pairs to the second. Every change of volume,
    /// pausing and stopping too, takes a few milliseconds, as a sudden one would click.
    void AddTo(std::span<float> stereo, int rate);

    void SetVolume(float volume) { volume_ = volume; }
    void SetPitch(Pitch pitch) { pitch_ = pitch; }
    void SetPaused(bool paused) { paused_ = paused; }
    void Stop() { stopped_ = true; }

    /// Neither stopped nor run out.
    bool IsActive() const { return !stopped_; }
    /// It will never be heard again.
    bool IsOver() const { return stopped_ && gain_ == 0; }

private:
    float Read(double position, int channel) const;
    float ReadShifted(int channel) const;

    AudioClipPtr clip_;
    float volume_;
    bool loop_;
    Pitch pitch_;
    bool paused_ = false;
    bool stopped_ = false;
    /// The volume that is heard, on its way to the one that is wanted.
    float gain_ = 0;
    /// In frames of the clip.
    double position_ = 0;
    /// From 0 to 1: how far through its grain the first of the two heads that shift the tone is.
    double grainPhase_ = 0;
};

}  // namespace quillon
